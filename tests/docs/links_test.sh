#!/usr/bin/env bash
# Every relative link of the README and the guides leads somewhere: the file exists, and a
# "#fragment" names a heading of that file (as the hosting sites make fragments: lower case,
# spaces as hyphens, punctuation other than hyphens and underscores dropped). Every guide of
# docs/ is reached from the README, so that none is left without a way in.
#   links_test.sh SOURCE_DIR
set -euo pipefail
root=$(cd "$1" && pwd)
cd "$root"
export LC_ALL=C.UTF-8
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# The fragment of a heading: the text after the #s, in lower case, punctuation dropped.
anchors() {
  sed -n 's/^#\{1,6\} \(.*\)$/\1/p' "$1" |
    sed -E 's/`//g; s/[][!"#$%&'\''()*+,./:;<=>?@\\^{|}~]//g; s/ /-/g' | tr '[:upper:]' '[:lower:]'
}

pages=(README.md docs/*.md examples/README.md)
for page in "${pages[@]}"; do
  folder=$(dirname "$page")
  # Inline links and pictures outside code: ](target) on lines that are not indented code.
  while IFS= read -r target; do
    case "$target" in
      http://* | https://* | mailto:*) continue ;;
    esac
    file=${target%%#*}
    fragment=
    [[ "$target" == *#* ]] && fragment=${target#*#}
    if [ -z "$file" ]; then path=$page; else path=$folder/$file; fi
    if [ ! -e "$path" ]; then
      fail "$page: the link '$target' leads to no file"
      continue
    fi
    if [ -n "$fragment" ] && ! anchors "$path" | grep -qx -- "$fragment"; then
      fail "$page: the link '$target' names no heading of $path"
    fi
  done < <(grep -v '^    ' "$page" | grep -o '](\([^)]*\))' | sed 's/^](\(.*\))$/\1/')
done

for guide in docs/*.md; do
  name=$(basename "$guide")
  grep -q "](docs/$name)" README.md || fail "README.md has no link to $guide"
done
[ "$failures" -eq 0 ] || exit 1
echo "links: ${#pages[@]} pages, every link leads to its file and heading"
