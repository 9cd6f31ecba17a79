#!/bin/sh
# Pictures every step of every tutorial (in level, before a level and on the home screen) into a
# folder for a look by eye: in every language at the phone's size, and a sample at half size.
#
#   tools/tutorial_pictures.sh [FOLDER] [BUILD_DIR]
#
# FOLDER defaults to /tmp/lumiradel-tutorials, BUILD_DIR to build/asan. The pictures are named
# after the tutorial, its step, the language and the size.
set -eu
out=${1:-/tmp/lumiradel-tutorials}
build=${2:-build/asan}
tests="$build/tests/lumiradel_app_tests"
filter='*TutorialJourney*_3:HomeTours.TheSeasonPassTourLeads*:HomeTours.TheRewardedAdTourPoints*'
mkdir -p "$out"
for run in en:1080x1920 fr:1080x1920 de:1080x1920 ru:1080x1920 es:1080x1920 en:540x960 ru:540x960; do
  language=${run%%:*}
  size=${run#*:}
  echo "== $language $size" >&2
  LUMIRADEL_TUTORIAL_PICTURES="$out" LUMIRADEL_TUTORIAL_LANGUAGE="$language" \
    LUMIRADEL_TUTORIAL_SIZE="$size" "$tests" --gtest_filter="$filter" --gtest_brief=1
done
echo "pictures in $out" >&2
