#!/bin/sh
# The compiler launcher: runs one compile through ccache with this build's
# settings. Usage: ccacheCompile.sh <source folder> <ccache> <compiler> <args...>
#
# Every compile that uses a precompiled header would make ccache hash the whole
# header (some 300 MB each, most of a cache hit's time). Instead, right after a
# precompiled header is made, its checksum is written next to it as
# "<header>.gch.sum", and ccache hashes that small file in its place. The sum
# is removed before the header is made again, so a failed or interrupted
# compile never leaves a sum that belongs to another header.
base="$1"
ccache="$2"
shift 2

out=""
previous=""
for argument in "$@"; do
    [ "$previous" = "-o" ] && out="$argument"
    previous="$argument"
done

export CCACHE_BASEDIR="$base"
export CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_PCH_EXTSUM=1

case "$out" in
*.gch) ;;
*) exec "$ccache" "$@" ;;
esac

rm -f "$out.sum"
"$ccache" "$@" || exit $?
sum=$(md5sum < "$out") || exit $?
printf '%s\n' "${sum%% *}" > "$out.sum.$$" && mv -f "$out.sum.$$" "$out.sum"
