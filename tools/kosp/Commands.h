#pragma once

#include <QString>

namespace kobold::kosp {

// Each returns the exit code; messages go to standard output and error.
int Build(const QString& manifest, const QString& output);
int List(const QString& package);
int Check(const QString& source);
int Run(const QString& source);

}  // namespace kobold::kosp
