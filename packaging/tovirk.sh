#!/bin/sh
# Starts Tovirk from its own folder: the music and the owl are looked up under the current folder.
# The folder is found relative to this script, so any install prefix works.
here=$(dirname "$(readlink -f "$0")")
cd "$here/../lib/tovirk" || exit 1
exec ./tovirk "$@"
