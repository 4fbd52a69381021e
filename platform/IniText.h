#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace kobold::platform {

// The values of a settings file in the INI form that QSettings reads and
// writes: keys are paths ("Software/Kobold-Software/Klunker/Daten/sound"),
// the first part of a path is the file's [section], values are texts (or
// comma lists, which only a hand-written file holds). The registry stand-in
// keeps its stores in this form; it writes them itself so that a failed write
// can never replace a whole store (QSettings reports such a write as done).
// Entries keep the order of the file; comments and lines without a value are
// not kept.
class IniText {
public:
    static IniText Parse(const QByteArray& bytes);
    QByteArray Serialise() const;

    // The text at `key`; the items of a list joined by commas.
    std::optional<QString> Text(const QString& key) const;
    // The items as read: one for a text.
    std::optional<QStringList> Items(const QString& key) const;
    void SetText(const QString& key, const QString& value);
    // Every key, in the file's order.
    QStringList Keys() const;
    // True when a key lies below `group` ("" is every key).
    bool HasKeysBelow(const QString& group) const;
    // Removes `group` and every key below it.
    void RemoveGroup(const QString& group);

    // The form QSettings gives a key: no empty parts, no slash at either end.
    static QString NormalKey(const QString& key);

    // A quote that no quote closes ran to the end of the file (QSettings
    // would read every line after it as one value and lose their keys): the
    // file was read again with every line on its own, so each key it holds
    // is kept; a copy of it is due before it is written again.
    bool damaged() const { return damaged_; }

private:
    struct Entry {
        QString key;
        QStringList items;
        bool list = false;
    };
    Entry* Find(const QString& key);
    const Entry* Find(const QString& key) const;

    static IniText ParseLines(const QByteArray& bytes, bool lineEndsAlways, bool& unclosedQuote);

    std::vector<Entry> entries_;
    bool damaged_ = false;
};

}  // namespace kobold::platform
