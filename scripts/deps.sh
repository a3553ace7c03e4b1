# Debian packages the game needs to build, run and test (clang and its runtime libraries, libFuzzer
# among them, for the fuzz targets). Sourced by scripts/play and scripts/test.
AEROLARK_PACKAGES=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libepoxy-dev libgl1-mesa-dri libegl1 libgles2
  libbullet-dev libopenal-dev libsqlite3-dev libimgui-dev libglm-dev
  libtomlplusplus-dev nlohmann-json3-dev libstb-dev fonts-dejavu-core
  libcli11-dev libspdlog-dev libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-dev
)

# Installs whatever of AEROLARK_PACKAGES is missing; uses sudo when not root.
aerolark_install_deps() {
  local missing=()
  for p in "${AEROLARK_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
