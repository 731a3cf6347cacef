# The Debian 12 packages the web page needs to build (sourced by
# tools/web/build.sh after tools/deps.sh): emscripten, and what unpacks and
# prepares Debian's source packages; a deb-src entry so that `apt-get source`
# finds them.
web_packages=(emscripten dpkg-dev tcl imagemagick)
web_missing=()
for p in "${web_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || web_missing+=("$p")
done
web_sudo=()
[ "$(id -u)" -eq 0 ] || web_sudo=(sudo)
if ! apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Version:'; then
  echo "enabling Debian's source packages (deb-src) for apt-get source"
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    "${web_sudo[@]}" sed -i 's/^Types: deb$/Types: deb deb-src/' /etc/apt/sources.list.d/debian.sources
  else
    grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' | "${web_sudo[@]}" tee /etc/apt/sources.list.d/twirl-src.list >/dev/null
  fi
  "${web_sudo[@]}" apt-get update -qq
fi
if ((${#web_missing[@]})); then
  echo "installing: ${web_missing[*]}"
  "${web_sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${web_sudo[@]}" apt-get -o DPkg::Lock::Timeout=900 install -y -qq "${web_missing[@]}"
fi
unset web_packages web_missing web_sudo
