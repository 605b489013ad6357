#!/usr/bin/env bash
# Debian source packages for the browser build's libraries, through a private apt
# configuration under WORKDIR/apt that has deb-src entries for the system's own archive, so
# the system's apt state is left untouched.
#   fetch-source.sh update WORKDIR             refresh the source lists
#   fetch-source.sh get PACKAGE WORKDIR [DEST] download the newest version that the archive
#       still carries (files already downloaded are kept), print it, and unpack it into DEST
#       with Debian's patches applied
set -euo pipefail
mode=$1
case $mode in
  update) work=$2 ;;
  get) pkg=$2 work=$3 dest=${4:-} ;;
  *) echo "Usage: $0 update WORKDIR | get PACKAGE WORKDIR [DEST]" >&2; exit 2 ;;
esac
apt=$work/apt
apt_opts=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt/sources"
          -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache"
          -o APT::Sandbox::User=root -qq)

if [ "$mode" = update ]; then
  mkdir -p "$apt/sources" "$apt/lists/partial" "$apt/cache/archives/partial"
  # One-line entries become deb-src lines; deb822 stanzas get the deb-src type.
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] && sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f"
  done > "$apt/sources/system-src.list"
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && sed 's/^Types:.*/Types: deb-src/' "$f" > "$apt/sources/$(basename "$f")"
  done
  if ! apt-get "${apt_opts[@]}" update >&2; then
    compgen -G "$apt/lists/*Sources*" >/dev/null || { echo "No source lists" >&2; exit 1; }
    echo "Source lists not refreshed; using the ones from the last run" >&2
  fi
  exit 0
fi

mkdir -p "$work/downloads"
cd "$work/downloads"
mapfile -t versions < <(apt-cache "${apt_opts[@]}" showsrc "$pkg" | sed -n 's/^Version: //p' |
                        sort -u -r -V)
[ ${#versions[@]} -gt 0 ] || { echo "No source package $pkg in the archive" >&2; exit 1; }

for v in "${versions[@]}"; do
  # A security update whose files the mirror no longer carries fails; an older one is tried.
  if apt-get "${apt_opts[@]}" source --download-only "$pkg=$v" >"$pkg.log" 2>&1; then
    echo "$v"
    if [ -n "$dest" ]; then
      rm -rf "$dest"
      mkdir -p "$(dirname "$dest")"
      # The checksums are checked; the signature cannot be without Debian's keyring, and apt
      # has already checked the signed index these files came by.
      dpkg-source -x "${pkg}_${v#*:}.dsc" "$dest" >"$pkg.unpack.log" 2>&1 ||
        { cat "$pkg.unpack.log" >&2; exit 1; }
    fi
    exit 0
  fi
  [ -z "$dest" ] || echo "   $pkg $v is not downloadable, trying an older version" >&2
done

# No version downloads whole (a source whose Debian diff is gone): take the newest upstream
# tarball that did arrive, without Debian's packaging.
upstream=${versions[0]#*:}
orig=$(ls "${pkg}_${upstream%-*}".orig.tar.* 2>/dev/null | grep -v "\.asc$" | sed -n 1p || true)
[ -n "$orig" ] || { echo "Could not download any version of $pkg" >&2; cat "$pkg.log" >&2; exit 1; }
echo "${versions[0]}~upstream-tarball"
if [ -n "$dest" ]; then
  rm -rf "$dest"
  mkdir -p "$dest"
  tar -xf "$orig" -C "$dest" --strip-components=1
fi
