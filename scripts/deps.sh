# The Debian packages Varnholt needs, and a function that installs those missing. Sourced by
# scripts/run, scripts/package and scripts/test.

# Building and running the two programs.
VARNHOLT_BUILD_PACKAGES="build-essential cmake ninja-build pkg-config qt6-base-dev libgl-dev \
libusb-1.0-0-dev libcurl4-openssl-dev liblz4-dev libsimdjson-dev libyaml-dev zlib1g-dev libisal-dev \
qt6-tools-dev qt6-l10n-tools qt6-translations-l10n"
# Making the Debian package: hardening flags, run-time dependencies; ccache lets the second
# build of the reproducibility check take the compiler's work from the first.
VARNHOLT_PACKAGE_PACKAGES="$VARNHOLT_BUILD_PACKAGES dpkg-dev ccache"
# Testing: the test and benchmark libraries, the test servers' certificates, a comma-decimal
# locale, and the tools that check the package.
VARNHOLT_TEST_PACKAGES="$VARNHOLT_PACKAGE_PACKAGES libgtest-dev libgmock-dev libbenchmark-dev libssl-dev \
locales lintian appstream man-db desktop-file-utils bash-completion zsh shared-mime-info \
libglib2.0-bin git time hunspell hunspell-en-us"

# varnholt_install_deps [--no-install-recommends] PACKAGE...: installs those of PACKAGE that are
# missing.
varnholt_install_deps() {
  local apt_options=()
  if [ "${1:-}" = "--no-install-recommends" ]; then
    apt_options+=("$1")
    shift
  fi
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${apt_options[@]}" "${missing[@]}"
}
