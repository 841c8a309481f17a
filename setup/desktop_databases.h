#pragma once

struct TDesktopPlaces;

// Rebuilds the caches that file managers read the user's MIME types and their applications
// from: update-mime-database over the MIME folder and update-desktop-database over the
// applications folder, each only when it is installed in an absolute folder of the PATH (never
// one in the current folder, FindInAbsolutePath). Their results are not looked at: without
// a cache the desktop reads the files themselves, only more slowly.
void RefreshDesktopDatabases(const TDesktopPlaces& places);
