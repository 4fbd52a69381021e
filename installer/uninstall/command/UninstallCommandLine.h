#pragma once

#include <QString>
#include <QStringList>
#include <string>

namespace kobold::uninstall {

// The command line of an uninstall, read alike by "kosp uninstall" and by
// the uninstaller a setup leaves beside its record: the same options mean
// the same there and here, in any order around the record's name.
struct UninstallCommandLine {
    bool dryRun = false;  // --dry-run: say what would go, change nothing
    bool yes = false;     // --yes: remove without asking
    bool help = false;    // --help, -h
    QString file;         // the record or journal ("kosp uninstall" only)
    QString error;        // what is wrong with the line; empty when nothing is
};

// `withFile`: the line names the record (kosp); without it (the uninstaller
// beside its record) a name is an error.
UninstallCommandLine ReadUninstallCommandLine(const QStringList& args, bool withFile);

// The usage of `program` ("kosp uninstall" or "uninstall").
std::string UninstallUsage(const std::string& program, bool withFile);

}  // namespace kobold::uninstall
