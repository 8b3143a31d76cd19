#!/usr/bin/env bash
# Times a set-up path on a fresh Debian 12 system: a debootstrap chroot of bookworm (made
# once in build-chroot/, then unpacked anew for every run), the sources of COMMIT copied in,
# and COMMAND run there from the sources' top folder. Prints the wall time and apt's
# download and disk figures. Needs root and debootstrap; uses at most 8 cores.
# Usage: fresh-debian-timing.sh COMMIT COMMAND [FILE...]: each FILE is copied beside the
# sources first (a package to install, say).
set -euo pipefail
source "$(dirname "$0")/lib.sh"
commit=$1
command=$2
shift 2
work=$root/build-chroot
base=$work/bookworm.tar
run=$work/run

if [ ! -f "$base" ]; then
  rm -rf "$work/base"
  # The fresh system uses the mirrors this machine's apt uses.
  mirrors=$(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/debian.sources 2>/dev/null)
  main_mirror=$(grep -v -- '-security' <<<"$mirrors" | head -n1)
  security_mirror=$(grep -- '-security' <<<"$mirrors" | head -n1)
  [ -n "$main_mirror" ] && [ -n "$security_mirror" ] ||
    { echo "fresh-debian-timing: no Debian mirrors in this machine's apt sources" >&2; exit 1; }
  debootstrap bookworm "$work/base" "$main_mirror" >"$work/debootstrap.log"
  # A freshly installed machine also has the point releases' updates and security fixes.
  printf 'deb %s bookworm main\ndeb %s bookworm-updates main\ndeb %s bookworm-security main\n' \
    "$main_mirror" "$main_mirror" "$security_mirror" >"$work/base/etc/apt/sources.list"
  chroot "$work/base" sh -c 'apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get upgrade -y -q' \
    >>"$work/debootstrap.log"
  chroot "$work/base" apt-get clean
  rm -rf "$work/base/var/lib/apt/lists/"*
  tar -C "$work/base" -cf "$base" .
  rm -rf "$work/base"
fi

unmount() {
  for m in dev/pts dev sys proc; do umount "$run/$m" 2>/dev/null || true; done
}
trap unmount EXIT
unmount
if grep -q " $run/" /proc/mounts; then echo "fresh-debian-timing: $run is still mounted" >&2; exit 1; fi
rm -rf --one-file-system "$run"
mkdir -p "$run"
tar -C "$run" -xf "$base"
mkdir -p "$run/src"
git -C "$root" archive "$commit" | tar -x -C "$run/src"
[ $# -eq 0 ] || cp "$@" "$run/src/"
cp /etc/resolv.conf "$run/etc/resolv.conf"
mount -t proc proc "$run/proc"
mount -t sysfs sys "$run/sys"
mount --bind /dev "$run/dev"
mount --bind /dev/pts "$run/dev/pts"

log=$work/run.log
start=$(date +%s.%N)
status=0
taskset -c 0-7 chroot "$run" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
  bash -c "cd /src && $command" >"$log" 2>&1 || status=$?
end=$(date +%s.%N)
echo "command: $command (at $(git -C "$root" rev-parse --short "$commit"))"
echo "exit $status, $(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.0f", b - a }') s"
grep -E '^(Need to get|After this operation|[0-9]+ upgraded)' "$log" || true
exit "$status"
