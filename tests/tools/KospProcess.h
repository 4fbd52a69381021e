#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The package tool as a separate process, the way its users start it.
struct KospResult {
    int exitCode = -1;
    QString out, err;
};

// Runs kosp with `args`, `input` on its standard input, in `folder` when one is given.
KospResult Kosp(const QStringList& args, const QByteArray& input = {}, const QString& folder = {});
// The same with the environment's `changed` variables set (NAME=VALUE).
KospResult KospWith(const QStringList& changed, const QStringList& args);
