#!/usr/bin/env bash
# Reads the resources of Tarlin.exe back and checks that its one application
# manifest asks for administrator rights.
# usage: check-manifest.sh TARLIN_EXE
set -euo pipefail
resources=$(x86_64-w64-mingw32-windres --input-format=coff --output-format=rc --input="$1")

manifests=$(grep -c '^1 24 /\* RT_MANIFEST \*/$' <<<"$resources" || true)
if [ "$manifests" != 1 ]; then
    echo "expected one application manifest (resource 1 of type RT_MANIFEST), found $manifests:" >&2
    echo "$resources" >&2
    exit 1
fi
if ! grep -q 'requestedExecutionLevel level=""requireAdministrator""' <<<"$resources"; then
    echo "the manifest does not ask for administrator rights:" >&2
    echo "$resources" >&2
    exit 1
fi
