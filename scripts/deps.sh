# Installs the Debian packages Varnholt needs that are missing. Sourced by scripts/run and
# scripts/test.
VARNHOLT_PACKAGES="build-essential cmake ninja-build pkg-config qt6-base-dev libgl-dev \
libusb-1.0-0-dev libcurl4-openssl-dev liblz4-dev libgtest-dev libgmock-dev libbenchmark-dev \
libsimdjson-dev libssl-dev libyaml-dev zlib1g-dev libisal-dev locales dpkg-dev lintian appstream man-db \
desktop-file-utils bash-completion zsh time hunspell hunspell-en-us"

varnholt_install_deps() {
  local missing=()
  for p in $VARNHOLT_PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}
