#!/usr/bin/env bash
# Hostile requests at the server binary over loopback: bodies past the limit chunked or compressed,
# 20 000 headers, descriptors exhausted; then one table: invalid JSON, nesting past the limit, bodies
# past the limit, wrong types in every field, NUL bytes and invalid UTF-8, huge or negative
# numbers, positions from the future. Each gets a clear 4xx, or 200 where the protocol answers with
# business: a write the replay refuses, a lot number that is text (it is decided, and moves no write
# checkpoint), a lot number already decided with other writes (its earlier decision), a position past
# the server's (the stream resumes from the server's own position). The
# server still answers a normal request after each.
# Usage: requetes_hostiles.sh path/to/ambrelune-serveur
set -euo pipefail
serveur=$1
if [ -d /dev/shm ]; then dossier=$(mktemp -d -p /dev/shm); else dossier=$(mktemp -d); fi
pid=
finir() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  rm -rf "$dossier"
}
trap finir EXIT
echec() { echo "ÉCHEC : $*" >&2; [ -f "$dossier/sortie" ] && tail -5 "$dossier/sortie" >&2; exit 1; }

echo 'provisoire-1' | "$serveur" societe creer --donnees "$dossier/donnees" --code essai --nom "Essai Carburants" \
  --modules marketeur,transport --administrateur "Awa Camara" --telephone 622102030 >/dev/null
# A low descriptor limit, so that exhausting the descriptors is one of the cases.
(ulimit -n 160 && exec "$serveur" --donnees "$dossier/donnees" --ecoute 127.0.0.1:0) >"$dossier/sortie" 2>&1 &
pid=$!
adresse=
for _ in $(seq 200); do
  adresse=$(grep -o 'http://127\.0\.0\.1:[0-9]*' "$dossier/sortie" || true)
  [ -n "$adresse" ] && break
  kill -0 "$pid" 2>/dev/null || echec "le serveur s'est arrêté"
  sleep 0.05
done
[ -n "$adresse" ] || echec "le serveur n'a pas donné son adresse"

# envoyer MÉTHODE CHEMIN FICHIER_DU_CORPS [JETON]: the status only. The body is sent byte for byte.
envoyer() {
  local arguments=(-s -o /dev/null -w '%{http_code}' -X "$1" -H 'Host: essai.localhost'
    -H 'X-Ambrelune-Version: 0.1.1' -H 'Content-Type: application/json' --max-time "$([ "$1" = GET ] && echo 1 || echo 20)")
  [ -n "$3" ] && arguments+=(--data-binary "@$3")
  [ -n "${4:-}" ] && arguments+=(-H "Authorization: Bearer $4")
  # A download stream stays open: its status is read, then curl gives up at its time limit.
  local statut
  statut=$(curl "${arguments[@]}" "$adresse$2" || true)
  echo "${statut:-000}"
}
json() { curl -s -X "$1" -H 'Host: essai.localhost' -H 'X-Ambrelune-Version: 0.1.1' -H 'Content-Type: application/json' \
  ${4:+-H "Authorization: Bearer $4"} --data-binary "$3" "$adresse$2"; }

appareil='{"id":"0f8fad5b-d9cb-469f-a165-70867728950e","nom":"Poste du bureau","genre":"poste","secret":"'$(printf '0f8fad5b%.0s' {1..8})'"}'
jeton=$(json POST /api/auth/connexion "{\"telephone\":\"622102030\",\"motDePasse\":\"provisoire-1\",\"appareil\":$appareil}" | jq -r .jeton)
json POST /api/auth/mot-de-passe '{"ancien":"provisoire-1","nouveau":"definitif-1"}' "$jeton" >/dev/null
jetonDeSynchro=$(json POST /api/sync/jeton '{"dernierBon":null}' "$jeton" | jq -r .jeton)
[ -n "$jetonDeSynchro" ] && [ "$jetonDeSynchro" != null ] || echec "pas de jeton de synchronisation"

# The bodies, one file each.
corps() { printf '%s' "$2" >"$dossier/$1"; }
client=5f0c6a8e-2d4b-4c1e-9a7f-3b2e1d0c9f8a
ecriture() { printf '{"table":%s,"operation":%s,"id":%s,"donnees":%s}' "$1" "$2" "$3" "$4"; }
lot() { printf '{"lots":[{"id":%s,"ecritures":[%s]}],"dernierBon":%s}' "$1" "$2" "${3:-null}"; }
bonne=$(ecriture '"clients"' '"PATCH"' "\"$client\"" '{"nom":"Kaloum"}')
corps illisible '{"lots":[{"id":"1",'
corps imbrique "$(printf '[%.0s' $(seq 40))$(printf ']%.0s' $(seq 40))"
corps imbrique_dans_lot "$(lot '"1"' "$(ecriture '"clients"' '"PATCH"' "\"$client\"" "{\"nom\":$(printf '[%.0s' $(seq 40))1$(printf ']%.0s' $(seq 40))}")")"
head -c $((9 * 1024 * 1024)) /dev/zero | tr '\0' ' ' >"$dossier/trop_gros"
corps lots_texte '{"lots":"tous","dernierBon":null}'
corps lots_absents '{"dernierBon":null}'
corps racine_liste '[1,2,3]'
corps id_nombre "$(lot 1 "$bonne")"
corps id_objet "$(lot '{}' "$bonne")"
corps id_trop_long "$(lot "\"$(head -c 300 /dev/zero | tr '\0' 1)\"" "$bonne")"
corps ecritures_texte '{"lots":[{"id":"1","ecritures":"x"}],"dernierBon":null}'
corps table_nombre "$(lot '"1"' "$(ecriture 7 '"PATCH"' "\"$client\"" '{"nom":"K"}')")"
corps operation_liste "$(lot '"1"' "$(ecriture '"clients"' '["PATCH"]' "\"$client\"" '{"nom":"K"}')")"
# The lots the server hears come one after another: 1, 2, 3, 4.
corps operation_inconnue "$(lot '"1"' "$(ecriture '"clients"' '"MERGE"' "\"$client\"" '{"nom":"K"}')")"
corps id_ecriture_nul "$(lot '"1"' "$(ecriture '"clients"' '"PATCH"' null '{"nom":"K"}')")"
corps donnees_texte "$(lot '"1"' "$(ecriture '"clients"' '"PATCH"' "\"$client\"" '"nom"')")"
corps colonne_mal_typee "$(lot '"2"' "$(ecriture '"clients"' '"PATCH"' "\"$client\"" '{"nom":{"a":1}}')")"
corps table_inconnue "$(lot '"3"' "$(ecriture '"pas_une_table"' '"PATCH"' "\"$client\"" '{"nom":"K"}')")"
corps nul_echappe "$(lot '"4"' "$(ecriture '"clients"' '"PATCH"' "\"$client\"" '{"nom":"K\u0000K"}')")"
printf '{"lots":[{"id":"1\0","ecritures":[]}],"dernierBon":null}' >"$dossier/nul_brut"
printf '{"lots":[{"id":"\xff\xfe","ecritures":[]}],"dernierBon":null}' >"$dossier/utf8_invalide"
corps nombre_enorme "$(lot '"1"' "$bonne" '{"annee":2026,"numero":1e400}')"
corps nombre_negatif "$(lot '"1"' "$bonne" '{"annee":2026,"numero":-5}')"
corps annee_enorme "$(lot '"1"' "$bonne" '{"annee":99999999999999999999,"numero":1}')"
corps lot_negatif "$(lot '"-3"' "$bonne")"
corps lot_enorme "$(lot '"999999999999999999999"' "$bonne")"
corps lot_loin_devant "$(lot '"999999999999999"' "$bonne")"
corps lot_deja_pris "$(lot '"2"' "$bonne")"
corps connexion_nul '{"telephone":"622\u0000102030","motDePasse":"definitif-1","appareil":{"id":"x\u0000","nom":"\u0000","genre":"poste"}}'
corps connexion_types '{"telephone":622102030,"motDePasse":["definitif-1"],"appareil":"poste"}'

# Bodies past the bounds in other shapes: 50 MB chunked, a compressed body at the sign-in (no token
# needed), 20 000 headers of 8 KB.
head -c $((50 * 1024 * 1024)) /dev/zero | tr '\0' ' ' >"$dossier/cinquante_mo"
printf '{"telephone":"622102030","motDePasse":"%s"}' "$(head -c $((1024 * 1024)) /dev/zero | tr '\0' a)" | gzip -9 >"$dossier/bombe.gz"
statut=$(curl -s -o /dev/null -w '%{http_code}' --max-time 20 -H 'Host: essai.localhost' -H 'Transfer-Encoding: chunked' \
  -H 'Content-Type: application/json' --data-binary "@$dossier/cinquante_mo" "$adresse/api/sync/remontee" || true)
[ "$statut" = 413 ] || echec "50 Mo découpés : $statut au lieu de 413"
statut=$(curl -s -o /dev/null -w '%{http_code}' --max-time 20 -H 'Host: essai.localhost' -H 'Content-Encoding: gzip' \
  -H 'Content-Type: application/json' --data-binary "@$dossier/bombe.gz" "$adresse/api/auth/connexion" || true)
[ "$statut" = 415 ] || echec "corps compressé : $statut au lieu de 415"
statut=$(python3 - "$adresse" <<'PY'
import socket, sys
hote, port = sys.argv[1].removeprefix("http://").split(":")
s = socket.create_connection((hote, int(port)), timeout=10)
try:
    s.sendall(b"GET /api/auth/abonne HTTP/1.1\r\nHost: essai.localhost\r\n")
    for i in range(20000):
        s.sendall(b"X-Entete-%d: %s\r\n" % (i, b"a" * 8192))
except OSError:
    pass
print(s.recv(64).decode(errors="replace")[9:12] or "000")
PY
)
[ "$statut" = 431 ] || echec "20 000 en-têtes : $statut au lieu de 431"
# Descriptors exhausted by idle connections: a waiting client is answered 503, and so is another once
# that answer's socket has closed (the held-back descriptor is taken again); once they close the server
# answers again (checked below, as after every case).
statut=$(python3 - "$adresse" <<'PY'
import select, socket, sys, time
hote, port = sys.argv[1].removeprefix("http://").split(":")
ouvertes = [socket.create_connection((hote, int(port)), timeout=10) for _ in range(250)]
for s in ouvertes:
    s.setblocking(False)
attente = list(ouvertes)
refus = 0
fin = time.monotonic() + 20
while time.monotonic() < fin and refus < 2 and attente:
    lisibles, _, _ = select.select(attente, [], [], 0.1)
    for s in lisibles:
        attente.remove(s)  # answered or closed: not watched again
        try:
            if s.recv(64).startswith(b"HTTP/1.1 503"):
                refus += 1
        except OSError:
            pass
for s in ouvertes:
    s.close()
print(503 if refus == 2 else refus)
PY
)
[ "$statut" = 503 ] || echec "descripteurs épuisés : $statut réponse(s) 503 au lieu de deux"
for _ in $(seq 100); do [ "$(envoyer GET /api/auth/session "" "$jeton")" = 200 ] && break; done
[ "$(envoyer GET /api/auth/session "" "$jeton")" = 200 ] || echec "après l'épuisement des descripteurs, le serveur ne répond plus"
rm -f "$dossier/cinquante_mo" "$dossier/bombe.gz"

# name | method | path | body | token | expected statuses (a|b)
flux="/synchro/flux?depuis"
while IFS='|' read -r nom methode chemin fichier avecJeton attendus; do
  [ -z "$nom" ] && continue
  jetonDuCas=
  [ "$avecJeton" = session ] && jetonDuCas=$jeton
  [ "$avecJeton" = synchro ] && jetonDuCas=$jetonDeSynchro
  statut=$(envoyer "$methode" "$chemin" "${fichier:+$dossier/$fichier}" "$jetonDuCas")
  [[ "|$attendus|" == *"|$statut|"* ]] || echec "$nom : $statut au lieu de $attendus"
  suivant=$(envoyer GET /api/auth/session "" "$jeton")
  [ "$suivant" = 200 ] || echec "après « $nom », la requête normale répond $suivant"
  kill -0 "$pid" 2>/dev/null || echec "le serveur s'est arrêté après « $nom »"
done <<TABLE
JSON illisible|POST|/api/sync/remontee|illisible|session|400
imbrication au-delà de la limite|POST|/api/sync/remontee|imbrique|session|400
imbrication dans une écriture|POST|/api/sync/remontee|imbrique_dans_lot|session|400
corps au-delà de la limite|POST|/api/sync/remontee|trop_gros|session|413
lots en texte|POST|/api/sync/remontee|lots_texte|session|400
lots absents|POST|/api/sync/remontee|lots_absents|session|400
racine en liste|POST|/api/sync/remontee|racine_liste|session|400
id de lot en nombre|POST|/api/sync/remontee|id_nombre|session|400
id de lot en objet|POST|/api/sync/remontee|id_objet|session|400
id de lot trop long|POST|/api/sync/remontee|id_trop_long|session|400
écritures en texte|POST|/api/sync/remontee|ecritures_texte|session|400
table en nombre|POST|/api/sync/remontee|table_nombre|session|400
opération en liste|POST|/api/sync/remontee|operation_liste|session|400
opération inconnue|POST|/api/sync/remontee|operation_inconnue|session|200
id d'écriture nul|POST|/api/sync/remontee|id_ecriture_nul|session|400
données en texte|POST|/api/sync/remontee|donnees_texte|session|400
colonne mal typée|POST|/api/sync/remontee|colonne_mal_typee|session|200
table inconnue|POST|/api/sync/remontee|table_inconnue|session|200
NUL échappé dans un texte|POST|/api/sync/remontee|nul_echappe|session|200
octet NUL brut|POST|/api/sync/remontee|nul_brut|session|400
UTF-8 invalide|POST|/api/sync/remontee|utf8_invalide|session|400
nombre énorme|POST|/api/sync/remontee|nombre_enorme|session|400
numéro de bon négatif|POST|/api/sync/remontee|nombre_negatif|session|400
année énorme|POST|/api/sync/remontee|annee_enorme|session|400
numéro de lot négatif|POST|/api/sync/remontee|lot_negatif|session|400
numéro de lot énorme|POST|/api/sync/remontee|lot_enorme|session|400
numéro de lot loin devant le dernier|POST|/api/sync/remontee|lot_loin_devant|session|400
numéro de lot déjà pris par d'autres écritures|POST|/api/sync/remontee|lot_deja_pris|session|200
sans jeton|POST|/api/sync/remontee|lots_texte||401
connexion avec des NUL|POST|/api/auth/connexion|connexion_nul||400|401
connexion aux types faux|POST|/api/auth/connexion|connexion_types||400
position illisible|GET|$flux=abc||synchro|400
position négative|GET|$flux=-1.-1||synchro|400
position énorme|GET|$flux=99999999999999999999.0||synchro|400
position du futur|GET|$flux=999999999999.999999999999||synchro|200
TABLE
echo "requêtes hostiles : toutes refusées proprement, le serveur répond toujours"
