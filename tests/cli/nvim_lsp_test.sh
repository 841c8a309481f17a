#!/bin/sh
# Neovim's built-in LSP client against kobune-cli lsp (nvim_lsp_client.lua). Skipped (77) where
# Neovim is not installed. Usage: nvim_lsp_test.sh KOBUNE_CLI CLIENT_SCRIPT
set -eu
command -v nvim >/dev/null 2>&1 || { echo "nvim is not installed"; exit 77; }

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
# A program with an error on its fourth line and Japanese comments in cp932 (あいう, データ).
printf 'MAIN\tSTART\t; \202\240\202\242\202\244\n\tLD\tGR1,DATA\t; \203f\201[\203^\n\tLD\tGR2,DATA\n\tJMP\tNOWHERE\nDATA\tDC\t1\n\tEND\n' \
  > "$folder/error.cas"

# A home of its own: no configuration, state or swap file of the user's.
HOME=$folder XDG_CONFIG_HOME=$folder XDG_DATA_HOME=$folder XDG_STATE_HOME=$folder \
XDG_CACHE_HOME=$folder KOBUNE_CLI=$1 CAS_FILE=$folder/error.cas \
  timeout 60 nvim --headless --clean -n -c "luafile $2" </dev/null
