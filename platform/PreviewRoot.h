#pragma once

#include <QString>

namespace kobold::platform {

// A preview run places every path it writes under one folder: the run does
// everything it would do, and nothing outside that folder changes. Without a
// preview root every path stays as it is. The folder is taken with its links
// resolved, once.
void SetPreviewRoot(const QString& folder);
const QString& PreviewRoot();

// `path` (absolute, or relative to the working folder) inside the preview
// root: a path already inside stays, any other is placed under it by its
// full name ("/opt/x" becomes ROOT/opt/x). "." and ".." steps are resolved
// first, and a link met under the root is followed as if the root were "/":
// no path leaves the root, by steps or through a link.
QString UnderPreviewRoot(const QString& path);

// The name a file under the preview root would have had ("ROOT/opt/x" is "/opt/x").
QString OutsidePreviewRoot(const QString& path);

}  // namespace kobold::platform
