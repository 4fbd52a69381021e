#!/usr/bin/env bash
# Runs a test command with a small file system of its own, so that it can fill
# it and see what a full disk does to the files it saves.
#   with-small-disk.sh COMMAND [ARGS...]
# The file system (a tmpfs of 1 MB) is mounted at $KLUNKER_SMALL_DISK in a
# mount namespace of the command's own: as root directly, otherwise in a user
# namespace; the mount goes with the command. Where neither is allowed the
# command runs without it and its tests say they were skipped.
set -euo pipefail
if [ -z "${KLUNKER_SMALL_DISK_NAMESPACE:-}" ]; then
  export KLUNKER_SMALL_DISK_NAMESPACE=1
  if [ "$(id -u)" = 0 ] && unshare --mount --propagation private true 2>/dev/null; then
    exec unshare --mount --propagation private "$0" "$@"
  fi
  if unshare --user --map-root-user --mount true 2>/dev/null; then
    exec unshare --user --map-root-user --mount "$0" "$@"
  fi
  echo "with-small-disk.sh: no mount namespace can be made here; the full-disk tests are skipped" >&2
  exec "$@"
fi
disk=$(mktemp -d "${HOME:-/tmp}/small-disk.XXXXXX")
trap 'umount "$disk" 2>/dev/null; rmdir "$disk" 2>/dev/null || true' EXIT
mount -t tmpfs -o size=1m,mode=0777 tmpfs "$disk"
export KLUNKER_SMALL_DISK="$disk"
"$@"
