#!/bin/sh
# Seeds the fuzzers' corpora in BUILD/fuzz/corpus from the files the game ships and reads: the
# compiled levels, the configuration, and saved games of a few shapes. Files the fuzzers found
# and kept stay where they are.
set -e
build=${1:-build/asan}
here=$(dirname "$0")
corpus=$build/fuzz/corpus
mkdir -p "$corpus/level_reader" "$corpus/configuration_reader" "$corpus/store_reader"
cp "$build"/resources/Levels/*.json "$corpus/level_reader/"
cp "$build"/resources/game_configuration.json "$corpus/configuration_reader/"
cp "$here"/store_seeds/*.json "$corpus/store_reader/"
