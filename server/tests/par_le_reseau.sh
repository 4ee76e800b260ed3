#!/usr/bin/env bash
# The server binary over loopback, as a company would run it: create a company, serve on a free port,
# sign in (a temporary password opens nothing but its change), change the password (a wrong current one
# answers 422), renew, sign out, and see the old
# token refused; then each account gesture of the users card and its refusals; then uploads, and a
# change of issuing desk. Usage: par_le_reseau.sh path/to/ambrelune-serveur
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
message() { # message STATUT TEXTE RÉPONSE QUOI
  attendre "$1" "$3" "$4"
  [ "$(corps "$3" | jq -r .message)" = "$2" ] || echec "$4 : message $(corps "$3")"
}

# Each device proves its id with its secret, 64 hexadecimal digits.
appareil='{"id":"0f8fad5b-d9cb-469f-a165-70867728950e","nom":"Poste du bureau","genre":"poste","secret":"'$(printf '0f8fad5b%.0s' {1..8})'"}'

r=$(appeler GET /auth/abonne)
attendre 200 "$r" "annonce"
[ "$(corps "$r" | jq -c .modules)" = '{"marketeur":true,"transport":true,"station":false}' ] || echec "modules"

r=$(appeler POST /auth/connexion "{\"telephone\":\"622102030\",\"motDePasse\":\"provisoire-1\",\"appareil\":$appareil}")
attendre 200 "$r" "connexion"
jeton=$(corps "$r" | jq -r .jeton)
[ "$(corps "$r" | jq .utilisateur.motDePasseProvisoire)" = true ] || echec "mot de passe provisoire"
[ "$(corps "$r" | jq .appareil.emetteur)" = true ] || echec "poste émetteur"

# A temporary password opens nothing but its change (and the sign-out).
r=$(appeler GET /auth/session "" "$jeton")
message 403 "Votre mot de passe est provisoire : choisissez le vôtre avant de continuer." "$r" "renouvellement provisoire"

r=$(appeler POST /auth/mot-de-passe '{"ancien":"mauvais-1","nouveau":"definitif-1"}' "$jeton")
attendre 422 "$r" "mauvais mot de passe actuel"
[ "$(corps "$r" | jq -r .message)" = "Le mot de passe actuel n'est pas le bon." ] || echec "message du 422"

r=$(appeler POST /auth/mot-de-passe '{"ancien":"provisoire-1","nouveau":"definitif-1"}' "$jeton")
attendre 204 "$r" "changement du mot de passe"
r=$(appeler GET /auth/session "" "$jeton")
attendre 200 "$r" "renouvellement"
[ "$(corps "$r" | jq -r .jeton)" = "$jeton" ] || echec "le jeton renouvelé"
[ "$(corps "$r" | jq .utilisateur.motDePasseProvisoire)" = false ] || echec "plus provisoire"

r=$(appeler POST /auth/deconnexion "" "$jeton")
attendre 204 "$r" "déconnexion"
r=$(appeler GET /auth/session "" "$jeton")
attendre 401 "$r" "l'ancien jeton"
[ "$(corps "$r" | jq -r .message)" = "Votre session est terminée : reconnectez-vous." ] || echec "message du 401"

r=$(appeler POST /auth/connexion "{\"telephone\":\"622102030\",\"motDePasse\":\"definitif-1\",\"appareil\":$appareil}")
attendre 200 "$r" "connexion avec le nouveau mot de passe"
jeton=$(corps "$r" | jq -r .jeton)
awa=$(corps "$r" | jq -r .utilisateur.id)
abonne=$(corps "$r" | jq -r .abonne.id)

# Accounts. The profiles reach devices by the sync stream; here they are read from the company's file.
base="file:$dossier/donnees/societes/essai.db?mode=ro"
profil() { sqlite3 "$base" "SELECT id FROM profils WHERE fourni = '$1'"; }
compte() { sqlite3 "$base" "SELECT $2 FROM utilisateurs WHERE telephone = '$1'"; }
nouveau() { echo "{\"nom\":\"$1\",\"telephone\":\"$2\",\"profilId\":\"$(profil "$3")\",\"motDePasse\":\"provisoire-2\"}"; }
connexion() { appeler POST /auth/connexion "{\"telephone\":\"$1\",\"motDePasse\":\"$2\",\"appareil\":$appareil}"; }

r=$(appeler POST /utilisateurs "$(nouveau "Moussa Diallo" "655 10 20 30" operationnel)" "$jeton")
attendre 204 "$r" "création d'un compte"
r=$(appeler POST /utilisateurs "$(nouveau "Fatou Bah" 655102030 comptable)" "$jeton")
message 409 "Ce numéro de téléphone est déjà celui d'un autre compte." "$r" "téléphone pris"
r=$(appeler POST /utilisateurs "$(nouveau "Fatou Bah" 664102030 comptable)" "$jeton")
attendre 204 "$r" "création d'un second compte"
moussa=$(compte 655102030 id)
fatou=$(compte 664102030 id)

r=$(connexion 655102030 provisoire-2)
attendre 200 "$r" "connexion du nouveau compte"
jetonMoussa=$(corps "$r" | jq -r .jeton)
r=$(appeler POST /auth/mot-de-passe '{"ancien":"provisoire-2","nouveau":"definitif-2"}' "$jetonMoussa")
attendre 204 "$r" "le nouveau compte choisit son mot de passe"
pasLeGeste="Votre profil ne permet pas de gérer les comptes et les profils."
r=$(appeler POST "/utilisateurs/$fatou/desactiver" '{}' "$jetonMoussa")
message 403 "$pasLeGeste" "$r" "sans le geste comptes"
r=$(appeler POST "/utilisateurs/$awa/desactiver" '{}' "$jeton")
message 403 "Ce geste ne se fait pas sur votre propre compte : voyez avec une autre personne qui gère les comptes." \
  "$r" "son propre compte"
r=$(appeler POST /utilisateurs/3b241101-e2bb-4255-8caf-4136c566a962/reactiver '{}' "$jeton")
message 404 "Ce compte n'existe pas dans votre société." "$r" "compte inconnu"
r=$(appeler POST "/utilisateurs/$moussa/supprimer" '{}' "$jeton")
message 422 "Ce compte s'est déjà connecté : il ne se supprime pas, il se désactive." "$r" "suppression refusée"

r=$(appeler POST "/utilisateurs/$moussa/profil" "{\"profilId\":\"$(profil comptable)\"}" "$jeton")
attendre 204 "$r" "changement de profil"
[ "$(compte 655102030 role)" = Comptable ] || echec "le rôle suit le profil"

r=$(appeler POST "/utilisateurs/$moussa/desactiver" '{}' "$jeton")
attendre 204 "$r" "désactivation"
r=$(appeler GET /auth/session "" "$jetonMoussa")
attendre 401 "$r" "la session d'un compte désactivé"
r=$(connexion 655102030 definitif-2)
message 403 "Ce compte est désactivé. Voyez avec la personne qui gère les comptes de votre société." "$r" \
  "connexion d'un compte désactivé"
[ "$(sqlite3 "$base" "SELECT colonnes FROM journal_gestes WHERE ligne_id = '$moussa' AND utilisateur_id = '$awa'")" \
  = '["actif"]' ] || echec "le journal de la désactivation"
r=$(appeler POST "/utilisateurs/$moussa/reactiver" '{}' "$jeton")
attendre 204 "$r" "réactivation"

r=$(appeler POST "/utilisateurs/$moussa/mot-de-passe-provisoire" '{"motDePasse":"court"}' "$jeton")
message 422 "Le mot de passe fait au moins 8 caractères." "$r" "mot de passe provisoire trop court"
r=$(appeler POST "/utilisateurs/$moussa/mot-de-passe-provisoire" '{"motDePasse":"provisoire-3"}' "$jeton")
attendre 204 "$r" "mot de passe provisoire"
r=$(connexion 655102030 provisoire-3)
attendre 200 "$r" "connexion réactivée, avec le mot de passe provisoire"
[ "$(corps "$r" | jq .utilisateur.motDePasseProvisoire)" = true ] || echec "provisoire après le geste"

r=$(appeler POST "/utilisateurs/$fatou/supprimer" '{}' "$jeton")
attendre 204 "$r" "suppression d'un compte jamais connecté"
[ -z "$(compte 664102030 id)" ] || echec "le compte supprimé"

# Uploads: an accepted lot is stored with its change number, a refused one leaves only its refusal, a
# lot sent twice is applied once, an old version is refused with 426.
sql() { sqlite3 "$base" "$1"; }
client=5f0c6a8e-2d4b-4c1e-9a7f-3b2e1d0c9f8a
accepte="{\"id\":\"1\",\"ecritures\":[{\"table\":\"clients\",\"operation\":\"PUT\",\"id\":\"$client\",\"donnees\":{\"abonne_id\":\"$abonne\",\"nom\":\"Station Kaloum\",\"genre\":\"station\",\"actif\":1,\"cree_le\":\"2026-11-09T09:58:00.000Z\"}}]}"
refuse='{"id":"2","ecritures":[{"table":"clients","operation":"PATCH","id":"9b2f4e1a-7c3d-4e5f-8a6b-1c2d3e4f5a6b","donnees":{"nom":"Nulle part"}}]}'
r=$(appeler POST /sync/remontee "{\"lots\":[$accepte,$refuse],\"dernierBon\":{\"annee\":2026,\"numero\":40}}" "$jeton")
attendre 200 "$r" "remontée"
[ "$(corps "$r" | jq -c .resultats)" = '[{"accepte":true},{"accepte":false}]' ] || echec "décisions : $(corps "$r")"
version=$(sql "SELECT version FROM clients WHERE id = '$client'")
[[ "$version" =~ ^[0-9]+$ ]] || echec "le client accepté sans version"
[ "$(sql "SELECT code FROM envois_refuses")" = ligne_absente ] || echec "le refus"
r=$(appeler POST /sync/remontee "{\"lots\":[$accepte,$refuse],\"dernierBon\":null}" "$jeton")
[ "$(corps "$r" | jq -c .resultats)" = '[{"accepte":true},{"accepte":false}]' ] || echec "décisions du renvoi"
[ "$(sql "SELECT version FROM clients WHERE id = '$client'")" = "$version" ] || echec "un lot appliqué deux fois"
[ "$(sql "SELECT count(*) FROM envois_refuses")" = 1 ] || echec "un refus écrit deux fois"
r=$(curl -s -w '\n%{http_code}' -X POST -H 'Host: essai.localhost' -H 'X-Ambrelune-Version: 0.0.9' \
  -H "Authorization: Bearer $jeton" -H 'Content-Type: application/json' --data '{"lots":[]}' "$adresse/api/sync/remontee")
attendre 426 "$r" "version trop ancienne"
[ "$(corps "$r" | jq -r .versionMinimale)" = 0.1.0 ] || echec "versionMinimale"

# A change of issuing desk, while the server runs: the sequence continues after note 40.
autre='{"id":"a8098c1a-f86e-41da-9e7a-1e3f1d1c5b2a","nom":"Poste de Kaloum","genre":"poste","secret":"'$(printf 'a8098c1a%.0s' {1..8})'"}'
r=$(appeler POST /auth/connexion "{\"telephone\":\"622102030\",\"motDePasse\":\"definitif-1\",\"appareil\":$autre}")
attendre 200 "$r" "connexion du second poste"
postes=$("$serveur" emetteur --donnees "$dossier/donnees" --societe essai)
grep -q '^a8098c1a-f86e-41da-9e7a-1e3f1d1c5b2a  Poste de Kaloum' <<<"$postes" || echec "la liste des postes : $postes"
compte_rendu=$("$serveur" emetteur --donnees "$dossier/donnees" --societe essai --appareil a8098c1a-f86e-41da-9e7a-1e3f1d1c5b2a)
grep -q 'reprennent après le n° 40' <<<"$compte_rendu" || echec "le compte rendu du changement : $compte_rendu"
[ "$(sql "SELECT bons_suite_annee || '/' || bons_suite_numero FROM reglages_marketeur")" = 2026/40 ] || echec "la suite des bons"
r=$(appeler GET /auth/session "" "$jeton")
[ "$(corps "$r" | jq .appareil.emetteur)" = false ] || echec "l'ancien poste émet encore"

# SIGTERM stops it cleanly.
kill "$pid"
wait "$pid" || echec "arrêt sur SIGTERM"
pid=
echo "serveur par le réseau : tout va bien"
