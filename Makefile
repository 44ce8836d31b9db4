# Two set-up commands: `make run` builds the programs and starts TALLY
# (TLY_INIT first, while the data directory holds no CONTROL), `make test`
# builds the sanitized tree and runs every test. Both install what they
# need; `make deb` builds the Debian package.
SHELL := /bin/bash
DATA ?= data
BUILD ?= build
TEST_BUILD ?= build-test
PREFIX ?= /usr/local
# What the programs need to build (libharu makes the PDF printer's pages,
# libofx reads bank statements).
PACKAGES := cmake ninja-build g++ make libncurses-dev libhpdf-dev pkg-config libofx-dev
# What the tests and benchmarks need besides: the test libraries, tmux and
# ledger for the tests of the real programs, poppler-utils to read the
# PDFs back, the manual-page checkers and the Debian tools for the package
# test and `make deb`.
TEST_PACKAGES := libgtest-dev libgmock-dev libbenchmark-dev tmux ledger poppler-utils \
                 mandoc man-db build-essential dpkg-dev debhelper fakeroot lintian
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

# Installs those of the packages named that are missing (one look at dpkg).
define install_missing
installed="$$(dpkg-query -W -f='$${db:Status-Abbrev} $${Package}\n' $(1) 2>/dev/null | \
  awk '$$1 == "ii" {print $$2}')"; \
missing=""; for p in $(1); do grep -Fqx "$$p" <<<"$$installed" || missing="$$missing $$p"; done; \
if [ -n "$$missing" ]; then \
  echo "installing:$$missing"; \
  $(SUDO) apt-get update -q && \
  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -q $$missing </dev/null; \
fi
endef

.PHONY: deps test-deps build run test bench deb install clean

deps:
	@$(call install_missing,$(PACKAGES))

test-deps:
	@$(call install_missing,$(PACKAGES) $(TEST_PACKAGES))

# The three programs and EDATA220 only, with one progress line.
build: deps
	@scripts/quiet-build "$(BUILD)"

run: build
	@mkdir -p "$(DATA)"
	@if [ -e "$(DATA)/CONTROL" ] || ls "$(DATA)" | grep -qix control; then \
	  exec "$(abspath $(BUILD))/bin/tally" --data "$(DATA)"; \
	else \
	  exec "$(abspath $(BUILD))/bin/tly_init" --data "$(DATA)"; \
	fi

test: test-deps
	cmake -S . -B $(TEST_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTALLYWISE_SANITIZE=ON
	cmake --build $(TEST_BUILD)
	cd $(TEST_BUILD) && ctest --output-on-failure -j $$(nproc) </dev/null

bench: test-deps
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTALLYWISE_TESTS=OFF
	cmake --build build-bench
	@for b in build-bench/bin/bench_*; do [ -x "$$b" ] && "$$b"; done

# tallywise_<version>_<arch>.deb in build-deb/, checked with lintian.
deb: test-deps
	@scripts/build-deb build-deb

install: build
	cmake --install $(BUILD) --prefix "$(PREFIX)"

clean:
	rm -rf $(BUILD) $(TEST_BUILD) build-bench build-deb
