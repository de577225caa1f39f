# A thin front for the CMake presets. Every goal first installs what it lacks.

PORT ?= 8080
FUZZ_SECONDS ?= 600

sources = $(wildcard $(shell git ls-files --cached --others --exclude-standard $(1)))
CXX_SOURCES = $(call sources,'*.cpp' '*.h')
PAGE_SOURCES = $(call sources,'*.js' '*.html' '*.css')

define build
@test -f build/$(1)/build.ninja || cmake --preset $(1)
cmake --build --preset $(1)
endef

.PHONY: run examples web native npapi windows pack test bench fuzz reference format check-format tidy clean
.NOTPARALLEL:

run: web examples
	node tools/serve.js $(PORT)

web: pack
	@tools/setup web
	$(call build,web)

native: pack
	@tools/setup native
	$(call build,native)

# The library of the plug-in interface for this system, which the tests load into QtWebKit.
npapi: pack
	@tools/setup npapi
	$(call build,npapi)

# The 32-bit library, and its 64-bit twin that the tests run under Wine.
windows: pack
	@tools/setup windows
	$(call build,windows)
	$(call build,windows64)

pack:
	@tools/setup base
	$(call build,pack)

examples:
	@tools/setup examples
	node tools/examples/build.js

test: check-format native npapi web windows examples
	@tools/setup browser
	ctest --preset native
	node --test --test-reporter=tap --test-concurrency=2 tests/browser/*.test.js
	/usr/bin/python3 -m unittest discover --start-directory tests/npapi --pattern '*_test.py'
	/usr/bin/python3 -m unittest discover --start-directory tests/windows --pattern '*_test.py'


bench: web examples
	@tools/setup browser
	node bench/run.js

fuzz: native
	tests/fuzz/run $(FUZZ_SECONDS)

reference: native
	build/native/bin/write_reference > docs/reference.md

format:
	@tools/setup format
	@clang-format -i $(CXX_SOURCES)
	@npx prettier --log-level warn --write $(PAGE_SOURCES)

check-format:
	@tools/setup format
	@clang-format --dry-run --Werror $(CXX_SOURCES)
	@npx prettier --log-level warn --check $(PAGE_SOURCES)

# The checks of .clang-tidy over every source, each in a build that compiles it.
tidy: native
	@tools/setup tidy windows web
	tools/tidy

clean:
	rm -rf build dist
