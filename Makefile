# Tresilva 99 — the whole set-up on a fresh Debian 12 machine is `make run` or `make test`.

# Every Debian package the build, the tests and the program need.
PACKAGES := cmake make g++ clang libclang-rt-14-dev pkg-config \
            qt6-base-dev qt6-qpa-plugins qt6-translations-l10n libqt6gui6 libqt6widgets6 \
            libgtest-dev libgmock-dev googletest libbenchmark-dev \
            fonts-liberation2 fonts-comic-neue \
            xvfb xauth xdotool imagemagick x11-utils x11-xserver-utils openbox weston qt6-wayland \
            python3-pyatspi at-spi2-core dbus dbus-x11 xclip python3-xlib libxdamage-dev libx11-dev libxcb1-dev \
            orca speech-dispatcher \
            desktop-file-utils appstream dpkg-dev file locales

# Locales the tests read the decimal separator from, and run the suite under
# (tr_TR folds "I" to a dotless "ı"); make setup generates the missing ones.
LOCALES := fr_FR.UTF-8 en_US.UTF-8 de_DE.UTF-8 tr_TR.UTF-8
# The locale the suite runs under: make test LOCALE=tr_TR.UTF-8
LOCALE  ?= C.UTF-8

SANITIZE ?= 0
JOBS     ?= $(shell nproc 2>/dev/null || echo 2)

ifeq ($(SANITIZE),1)
BUILD ?= build-asan
CMAKE_FLAGS += -DTRESILVA_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
else
BUILD ?= build
endif
ifeq ($(CI),true)
CMAKE_FLAGS += -DTRESILVA_WERROR=ON
endif

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
STAMP := $(BUILD)/.configured

.PHONY: all setup configure build test run install package package-test bench fuzz fuzz-long soak mutate clean

all: build

# Installs only what is missing; a second call finds everything present and does nothing.
setup:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi
	@generate=""; for l in $(LOCALES); do \
	  short=$$(echo $$l | sed 's/\.UTF-8$$/.utf8/'); \
	  locale -a 2>/dev/null | grep -qx "$$short" || generate="$$generate $$l"; \
	done; \
	if [ -n "$$generate" ]; then \
	  echo "Generating locales:$$generate"; \
	  for l in $$generate; do \
	    grep -qx "$$l UTF-8" /etc/locale.gen 2>/dev/null || echo "$$l UTF-8" | $(SUDO) tee -a /etc/locale.gen >/dev/null; \
	  done; \
	  $(SUDO) locale-gen >/dev/null; \
	fi

$(STAMP): CMakeLists.txt | setup
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	@touch $@

configure: setup $(STAMP)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cmake -S . -B $(BUILD) -DTRESILVA_TEST_LOCALE=$(LOCALE) >/dev/null
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The program looks for its help document in the current directory, so it starts in assets/help.
run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "make run: no display (DISPLAY is not set); run it under Xvfb: xvfb-run -a make run"; exit 1; fi
	cd assets/help && $(abspath $(BUILD))/app/tresilva

# Installs under PREFIX (default /usr/local).
PREFIX ?= /usr/local
install: build
	cmake -S . -B $(BUILD) -DCMAKE_INSTALL_PREFIX=$(PREFIX) >/dev/null
	cmake --build $(BUILD) -j $(JOBS)
	cmake --install $(BUILD)

# The two Debian packages, an optimised build installed under /usr with Debian's hardening
# flags: build-package/tresilva_<version>_amd64.deb and tresilva-convert_<version>_amd64.deb
DEB_FLAGS = DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get
package: setup
	cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DTRESILVA_DEVELOPER=OFF \
	  -DCMAKE_CXX_FLAGS="$$($(DEB_FLAGS) CPPFLAGS) $$($(DEB_FLAGS) CXXFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$($(DEB_FLAGS) LDFLAGS)"
	cmake --build build-package -j $(JOBS)
	cd build-package && cpack -G DEB

# Installs the packages into clean Debian 12 roots made by debootstrap (kept under
# build-package/package-test/ so that a second run is quick) and starts the installed
# program under Xvfb. Needs root and the network; not part of `make test`. Its own tools
# (lintian, hardening-check, debootstrap) are installed here, not by the common set-up.
PACKAGE_TEST_PACKAGES := lintian devscripts debootstrap
package-test: package
	@$(MAKE) --no-print-directory setup PACKAGES="$(PACKAGE_TEST_PACKAGES)" || true
	@command -v debootstrap >/dev/null || { echo "make package-test: skipped, debootstrap is not installed"; exit 0; }; \
	$(SUDO) bash tests/package/package_test.sh build-package

# Benchmarks: optimised build, each program reports its ratios against a baseline measured in the same run.
# Every program runs, even after one fails; the failures are listed at the end (and the exit status is 1).
BENCHES = $(sort $(shell sed -n 's/^tresilva_add_bench.\([A-Za-z0-9_]*\).*/\1/p' $(wildcard bench/*/CMakeLists.txt bench/*/*/CMakeLists.txt)))
bench: setup
	cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release
	cmake --build build-release -j $(JOBS) --target $(BENCHES)
	@failed=""; for name in $(BENCHES); do \
	  b=$$(find build-release/bench -type f -executable -name $$name | head -n 1); echo "== $${b:-$$name}"; \
	  if [ -z "$$b" ]; then echo "no program $$name"; failed="$$failed $$name(missing)"; continue; fi; \
	  $$b --benchmark_min_time=0.2 || failed="$$failed $$name(status $$?)"; done; \
	if [ -n "$$failed" ]; then echo "make bench: failed:$$failed"; exit 1; fi; echo "make bench: every program ran to the end"

# Fuzz targets (libFuzzer through clang), each run for FUZZ_SECONDS; a table of inputs run,
# inputs per second (wall and CPU) and coverage at the end, the logs in build-fuzz/fuzz-logs/.
# A finding in one target does not stop the others (the exit status says it).
FUZZ_SECONDS ?= 20
fuzz: setup
	CXX=clang++ cmake -S . -B build-fuzz -DTRESILVA_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build-fuzz -j $(JOBS) --target $(notdir $(basename $(wildcard tests/fuzz/*_fuzz.cpp)))
	@bash tests/fuzz/run_fuzz.sh build-fuzz -max_total_time=$(FUZZ_SECONDS)

# Settings saves killed at random moments, SOAK_ROUNDS times; too long for every `make test`.
SOAK_ROUNDS ?= 200
soak: configure
	cmake --build $(BUILD) -j $(JOBS) --target ini_kill_soak
	$(BUILD)/tests/platform/data/ini_kill_soak $(SOAK_ROUNDS)

# The long run: each target until ten million inputs (a few thousand to over a hundred
# thousand a second on one core, slower as the inputs grow), or an hour as a safety net on
# a loaded machine; what it learns is kept in build-fuzz/corpus/<target>.
FUZZ_LONG_RUNS    ?= 10000000
FUZZ_LONG_SECONDS ?= 3600
fuzz-long: setup soak
	CXX=clang++ cmake -S . -B build-fuzz -DTRESILVA_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build-fuzz -j $(JOBS) --target $(notdir $(basename $(wildcard tests/fuzz/*_fuzz.cpp)))
	@bash tests/fuzz/run_fuzz.sh --corpus build-fuzz -runs=$(FUZZ_LONG_RUNS) -max_total_time=$(FUZZ_LONG_SECONDS)

# Hand-made source mutations (tools/mutate/list.d/*.txt), one at a time, each
# rebuilt in build-mutate/ and run against its test; a survivor is a missing test.
# Not part of `make test` or CI. A subset: make mutate ONLY=<name pattern>.
ONLY ?=
mutate: setup
	python3 tools/mutate/run.py --build build-mutate --jobs $(JOBS) $(if $(ONLY),--only '$(ONLY)')

clean:
	rm -rf build build-asan build-release build-fuzz build-package build-mutate
