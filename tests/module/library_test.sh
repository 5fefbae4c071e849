#!/usr/bin/env bash
# The built library and host, end to end against a fresh copy of the test
# template: exports, a host-less load, the host's screenshot run, and no
# password in the host's error output.
set -euo pipefail
host=$1
library=$2
library_tests=$3
dir=${TM_TEST_ERPDB:?run the tests through scripts/test}
port=$(cat "$dir/port")
db=t_library_$$
work=$(mktemp -d)
su_psql() { psql -X -q -v ON_ERROR_STOP=1 -h "$dir/sock" -p "$port" -U postgres "$@"; }
cleanup() {
  su_psql -d postgres -c "DROP DATABASE IF EXISTS $db WITH (FORCE)" || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

su_psql -d postgres -c "CREATE DATABASE $db TEMPLATE vorix"
su_psql -d "$db" -c "SELECT vorix.configurar_banco()" >/dev/null
umask 077
sed "s|^SERVER NAME=.*|SERVER NAME=$dir/sock:$port/$db\r|" "$dir/mcosta.params" >"$work/params"
password=$(sed -n 's/^PASSWORD=\(.*\)\r$/\1/p' "$work/params")
export TELEMARKETING_SETTINGS=$dir/telemarketing.conf

exports=$(nm -D --defined-only "$library" | awk '{print $3}' | sort | tr '\n' ' ')
[ "$exports" = "DBSyncXE Ex_F_Telemarketing LibExit SetEmpresa " ] || fail "exports: $exports"

TM_LIBRARY_PARAMS=$work/params "$library_tests"

"$host" --params "$work/params" --library "$library" --company 2 --screenshot "$work/ws.png"
[ -s "$work/ws.png" ] || fail "no screenshot"

# A company the agent may not work with is refused with the ERP's message.
if "$host" --params "$work/params" --library "$library" --company 3 --screenshot "$work/no.png" 2>"$work/company.err"; then
  fail "the host worked in company 3, which the agent may not use"
fi
grep -q -F "ORA-20002: O usuário MCOSTA não tem permissão para a empresa 3." "$work/company.err" ||
  fail "SetEmpresa(3) did not give the ERP's message: $(cat "$work/company.err")"

# The framework's gallery opens on the same connection text.
"$host" --params "$work/params" --gallery --screenshot "$work/gallery.png"
[ -s "$work/gallery.png" ] || fail "no gallery screenshot"

# The dataset dump prints a header line and the customer's orders.
customer=$(su_psql -d "$db" -At -c "SELECT codigo_cliente FROM vorix_ven.pedido WHERE codigo_empresa = 1 LIMIT 1")
"$host" --params "$work/params" --dump-dataset CDS_Pedido --customer "$customer" >"$work/dump.csv"
head -n 1 "$work/dump.csv" | grep -q '^SEQUENCIAL_PEDIDO;' || fail "no header in the dataset dump"
[ "$(wc -l <"$work/dump.csv")" -ge 2 ] || fail "no rows in the dataset dump"

sed "s|^PASSWORD=|PASSWORD=x|" "$work/params" >"$work/wrong.params"
if "$host" --params "$work/wrong.params" --library "$library" --screenshot "$work/no.png" 2>"$work/stderr"; then
  fail "the host connected with a wrong password"
fi
grep -q . "$work/stderr" || fail "no error shown for a wrong password"
if grep -q -F "$password" "$work/stderr"; then fail "the password appears in the host's error output"; fi
echo "library and host: passed"
