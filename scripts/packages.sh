# The Debian packages that each kind of work needs, and their installation.

BUILD_PACKAGES=(cmake ninja-build ccache python3 g++-mingw-w64-x86-64-posix)
I686_PACKAGES=(g++-mingw-w64-i686-posix)
RUN_PACKAGES=(wine wine64 locales xvfb x11-apps openbox xdotool imagemagick fontconfig fonts-arphic-uming
    fonts-wqy-zenhei fonts-liberation libgl1 libgl1-mesa-dri libglx-mesa0)
TEST_PACKAGES=(googletest btrfs-progs e2fsprogs python3-ezdxf librecad-data python3-shapely python3-matplotlib
    python3-pil ghostscript poppler-utils libreoffice-writer libreoffice-draw)
BENCH_PACKAGES=(g++ libdxflib-dev python3-ezdxf python3-matplotlib)
CHECK_PACKAGES=(git clang-format)

# Installs those of the named packages that are missing.
need_packages() {
    local installed package missing=() as_root=()
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
    for package in "$@"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get -qq -o DPkg::Lock::Timeout=600 update >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get -qq -o DPkg::Lock::Timeout=600 install -y --no-install-recommends "${missing[@]}" >&2
}
