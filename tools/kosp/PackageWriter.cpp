/*
 * Writes a tree of BuildNodes as a package file. WritePackage walks the tree and hands each node
 * to Writer::Record, which puts out a fixed-size record, then the name and, if present, the value,
 * each behind its length. All bytes pass through Put, which also feeds the digest, so Seal has to
 * come after the last node. The output is a QSaveFile: an exception before the commit leaves an
 * existing package as it was.
 */
#include "tools/kosp/PackageWriter.h"

#include <QFile>
#include <QSaveFile>
#include <array>
#include <stdexcept>
#include <vector>

#include "installer/package/PackageSeal.h"
#include "platform/FileDigest.h"
#include "platform/SaveWhole.h"

namespace kobold::kosp {

namespace {

constexpr qint64 Chunk = 1 << 20;

[[noreturn]] void Fail(const QString& what) { throw std::runtime_error(what.toStdString()); }

class Writer {
public:
    explicit Writer(QSaveFile& out) : out_(out) {}

    // The seal after the whole tree: a next sibling of the root, which the
    // reader reads and no query reaches, named "kosp-digest" and holding the
    // digest of every byte before it.
    void Seal()
    {
        BuildNode seal;
        seal.name = package::SealName;
        seal.hasValue = true;
        // Taken before Record runs, as the seal's own bytes would otherwise change the digest.
        seal.value = digest_.Result();
        Record(seal, false);
    }

    void Record(const BuildNode& node, bool hasNext)
    {
        // The flags announce what follows this node, so they must agree with the order in which
        // WritePackage visits attributes, children and siblings. Bytes not set here stay zero.
        std::array<char, 42> record{};
        record[24] = 1;  // every built node has a name
        record[26] = node.hasValue ? 1 : 0;
        record[27] = node.attributes.empty() ? 0 : 1;
        record[28] = node.children.empty() ? 0 : 1;
        record[29] = hasNext ? 1 : 0;
        Put(record.data(), record.size());
        Block(node.name);
        // A node without a value gets no second block at all, while an empty value still gets a
        // length of 0.
        if (!node.hasValue) return;
        if (node.valueFile.isEmpty()) Block(node.value);
        else if (node.scriptFile) Block(ScriptTo1252(ReadWhole(node.valueFile), node.valueFile));
        else FileBlock(node.valueFile);
    }

private:
    void Put(const char* data, qint64 size)
    {
        if (out_.write(data, size) != size) Fail(QStringLiteral("cannot write: %1").arg(out_.errorString()));
        digest_.Add(data, static_cast<std::size_t>(size));
    }

    void Length(qint64 length)
    {
        if (length > 0x7FFFFFFF) Fail(QStringLiteral("a value of %1 bytes is larger than a package value can be").arg(length));
        std::array<char, 8> header{};
        // Low byte first in the first four bytes, the other four staying zero: 300 is written as
        // 2C 01 00 00 00 00 00 00.
        for (int i = 0; i < 4; ++i) header[static_cast<std::size_t>(i)] = static_cast<char>((length >> (8 * i)) & 0xFF);
        Put(header.data(), header.size());
    }

    void Block(const std::string& bytes)
    {
        Length(static_cast<qint64>(bytes.size()));
        Put(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    static QByteArray ReadWhole(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) Fail(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
        return file.readAll();
    }

    void FileBlock(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) Fail(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
        // The length is written before the content, so exactly this many bytes must follow: a file
        // that shrinks meanwhile is an error, and bytes added to it are left out.
        const qint64 size = file.size();
        Length(size);
        QByteArray buffer;
        qint64 written = 0;
        while (written < size) {
            // A file of 2.5 MiB is read in pieces of at most 1, 1 and 0.5 MiB, so memory use does
            // not grow with the file.
            buffer = file.read(std::min(Chunk, size - written));
            if (buffer.isEmpty()) Fail(QStringLiteral("%1 changed while it was read").arg(path));
            Put(buffer.constData(), buffer.size());
            written += buffer.size();
        }
    }

    QSaveFile& out_;
    platform::ContentDigester digest_;
};

}  // namespace

void WritePackage(const BuildNode& root, const QString& path)
{
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) Fail(QStringLiteral("cannot write %1: %2").arg(path, out.errorString()));
    Writer writer(out);
    // Depth first: a node, its attributes, its children, then its next
    // sibling; an explicit stack of sibling lists keeps deep trees off the
    // call stack.
    struct Pending {
        const BuildNode* list;  // a list of siblings
        std::size_t count;
        std::size_t index;
        int stage;  // 0: record, 1: attributes, 2: children, 3: next sibling
    };
    std::vector<Pending> stack{{&root, 1, 0, 0}};
    while (!stack.empty()) {
        // A push may move the stack's entries and leave `p` dangling, so the stage is advanced
        // before the push and `p` is not used after it.
        Pending& p = stack.back();
        const BuildNode& node = p.list[p.index];
        switch (p.stage++) {
        case 0: writer.Record(node, p.index + 1 < p.count || &node == &root); break;  // the seal follows the root
        case 1:
            if (!node.attributes.empty()) stack.push_back({node.attributes.data(), node.attributes.size(), 0, 0});
            break;
        case 2:
            if (!node.children.empty()) stack.push_back({node.children.data(), node.children.size(), 0, 0});
            break;
        default:
            if (p.index + 1 < p.count) {
                // The same entry serves the next sibling, so the stack grows with the depth of the
                // tree and not with the length of its lists.
                ++p.index;
                p.stage = 0;
            } else {
                stack.pop_back();
            }
        }
    }
    writer.Seal();
    if (const auto failed = kobold::platform::CommitWhole(out)) Fail(QStringLiteral("cannot write %1: %2").arg(path, *failed));
}

}  // namespace kobold::kosp
