#!/usr/bin/env bash
# The server binary over loopback, as a company would run it: create a company, serve on a free port,
# sign in, renew, change the password (a wrong current one answers 422), sign out, and see the old
# token refused. Usage: par_le_reseau.sh path/to/ambrelune-serveur
set -euo pipefail
serveur=$1
# In memory when the system offers it: the files' synchronisations then cost nothing.
if [ -d /dev/shm ]; then dossier=$(mktemp -d -p /dev/shm); else dossier=$(mktemp -d); fi
pid=
finir() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  rm -rf "$dossier"
}
trap finir EXIT

echec() { echo "ÉCHEC : $*" >&2; [ -f "$dossier/sortie" ] && cat "$dossier/sortie" >&2; exit 1; }

echo 'provisoire-1' | "$serveur" societe creer --donnees "$dossier/donnees" --code essai --nom "Essai Carburants" \
  --modules marketeur,transport --administrateur "Awa Camara" --telephone 622102030 >/dev/null
echo 'provisoire-1' | "$serveur" societe creer --donnees "$dossier/donnees" --code essai --nom "Autre" \
  --modules marketeur --administrateur "Awa Camara" --telephone 622102030 2>/dev/null && echec "un code pris deux fois"

"$serveur" --donnees "$dossier/donnees" --ecoute 127.0.0.1:0 >"$dossier/sortie" 2>&1 &
pid=$!
# The server prints its address once it listens: wait for it, ten seconds at most.
adresse=
for _ in $(seq 200); do
  adresse=$(grep -o 'http://127\.0\.0\.1:[0-9]*' "$dossier/sortie" || true)
  [ -n "$adresse" ] && break
  kill -0 "$pid" 2>/dev/null || echec "le serveur s'est arrêté"
  sleep 0.05
done
[ -n "$adresse" ] || echec "le serveur n'a pas donné son adresse"

# appeler MÉTHODE CHEMIN [CORPS] [JETON]: prints the body, then the status on its own line. A POST
# without body says so with a zero length, as browsers do.
appeler() {
  local arguments=(-s -w '\n%{http_code}' -X "$1" -H 'Host: essai.localhost' -H 'X-Ambrelune-Version: 0.1.1')
  if [ -n "${3:-}" ]; then
    arguments+=(-H 'Content-Type: application/json' --data "$3")
  elif [ "$1" = POST ]; then
    arguments+=(-H 'Content-Length: 0')
  fi
  [ -n "${4:-}" ] && arguments+=(-H "Authorization: Bearer $4")
  curl "${arguments[@]}" "$adresse/api$2"
}
statut() { tail -n 1 <<<"$1"; }
corps() { sed '$d' <<<"$1"; }
attendre() { # attendre STATUT RÉPONSE QUOI
  [ "$(statut "$2")" = "$1" ] || echec "$3 : $(statut "$2") au lieu de $1 : $(corps "$2")"
}

appareil='{"id":"0f8fad5b-d9cb-469f-a165-70867728950e","nom":"Poste du bureau","genre":"poste"}'

r=$(appeler GET /auth/abonne)
attendre 200 "$r" "annonce"
[ "$(corps "$r" | jq -c .modules)" = '{"marketeur":true,"transport":true,"station":false}' ] || echec "modules"

r=$(appeler POST /auth/connexion "{\"telephone\":\"622102030\",\"motDePasse\":\"provisoire-1\",\"appareil\":$appareil}")
attendre 200 "$r" "connexion"
jeton=$(corps "$r" | jq -r .jeton)
[ "$(corps "$r" | jq .utilisateur.motDePasseProvisoire)" = true ] || echec "mot de passe provisoire"
[ "$(corps "$r" | jq .appareil.emetteur)" = true ] || echec "poste émetteur"

r=$(appeler GET /auth/session "" "$jeton")
attendre 200 "$r" "renouvellement"
[ "$(corps "$r" | jq -r .jeton)" = "$jeton" ] || echec "le jeton renouvelé"

r=$(appeler POST /auth/mot-de-passe '{"ancien":"mauvais-1","nouveau":"definitif-1"}' "$jeton")
attendre 422 "$r" "mauvais mot de passe actuel"
[ "$(corps "$r" | jq -r .message)" = "Le mot de passe actuel n'est pas le bon." ] || echec "message du 422"

r=$(appeler POST /auth/mot-de-passe '{"ancien":"provisoire-1","nouveau":"definitif-1"}' "$jeton")
attendre 204 "$r" "changement du mot de passe"
r=$(appeler GET /auth/session "" "$jeton")
[ "$(corps "$r" | jq .utilisateur.motDePasseProvisoire)" = false ] || echec "plus provisoire"

r=$(appeler POST /auth/deconnexion "" "$jeton")
attendre 204 "$r" "déconnexion"
r=$(appeler GET /auth/session "" "$jeton")
attendre 401 "$r" "l'ancien jeton"
[ "$(corps "$r" | jq -r .message)" = "Votre session est terminée : reconnectez-vous." ] || echec "message du 401"

r=$(appeler POST /auth/connexion "{\"telephone\":\"622102030\",\"motDePasse\":\"definitif-1\",\"appareil\":$appareil}")
attendre 200 "$r" "connexion avec le nouveau mot de passe"

# SIGTERM stops it cleanly.
kill "$pid"
wait "$pid" || echec "arrêt sur SIGTERM"
pid=
echo "serveur par le réseau : tout va bien"
