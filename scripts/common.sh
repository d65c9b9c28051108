# Shared by the scripts of this folder: the packages they need, and how to build.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

build_packages=(
  g++ cmake ninja-build pkg-config
  libsqlite3-dev libpq-dev
  qt6-base-dev qt6-qpa-plugins qt6-translations-l10n libgl-dev xdg-utils ca-certificates
  # Liberation draws the pages; with no DejaVu, a bare machine shows the windows in a typewriter face.
  fonts-liberation fonts-dejavu-core
  libxlsxwriter-dev libzip-dev libcups2-dev libcurl4-openssl-dev libcli11-dev
)
test_packages=(
  clang-format libgtest-dev libgmock-dev
  postgresql sqlite3 poppler-utils libwmf-bin fonts-urw-base35 openssl strace
  python3 python3-aiosmtpd python3-openpyxl python3-docx
)

install_missing() {
  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing ${missing[*]}" >&2
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build_in FOLDER [CMAKE OPTION]...; standard output is left to the program that runs next.
build_in() {
  local folder=$1
  shift
  [[ -f $folder/build.ninja ]] || cmake -S "$root" -B "$folder" -G Ninja "$@" >&2
  cmake --build "$folder" >&2
}
