"""The server killed with SIGKILL at random moments while three devices upload, restarted on the same
folder each time. Afterwards every lot answered "accepted" is applied exactly once, every lot left
without an answer is applied at most once after its retry, and a device that resumes the download
stream from a position taken before the kills misses no change.

Usage: arrets_brutaux.py path/to/ambrelune-serveur [rounds]   (Debian's python3, standard library only)
"""
import http.client
import json
import os
import random
import re
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time
import urllib.error
import urllib.request
import uuid

SERVEUR = sys.argv[1]
TOURS = int(sys.argv[2]) if len(sys.argv) > 2 else 100
hasard = random.Random(40)
dossier = tempfile.mkdtemp(dir="/dev/shm" if os.path.isdir("/dev/shm") else None)
donnees = os.path.join(dossier, "donnees")
processus = None
demarrages = []
adresse = None


def echec(message):
    print(f"ÉCHEC : {message}", file=sys.stderr)
    sys.exit(1)


def demarrer():
    global processus, adresse
    sortie = open(os.path.join(dossier, "sortie"), "w")
    processus = subprocess.Popen([SERVEUR, "--donnees", donnees, "--ecoute", "127.0.0.1:0"], stdout=sortie,
                                 stderr=subprocess.STDOUT)
    debut = time.monotonic()
    for _ in range(2000):
        trouvee = re.search(r"http://127\.0\.0\.1:\d+", open(os.path.join(dossier, "sortie")).read())
        if trouvee:
            adresse = trouvee.group(0)
            demarrages.append(time.monotonic() - debut)
            return
        if processus.poll() is not None:
            echec("le serveur s'est arrêté au démarrage")
        time.sleep(0.005)
    echec("le serveur n'a pas donné son adresse")


def tuer():
    processus.send_signal(signal.SIGKILL)
    processus.wait()


def appeler(methode, chemin, corps=None, jeton=None, delai=5):
    entetes = {"Host": "essai.localhost", "X-Ambrelune-Version": "0.1.1", "Content-Type": "application/json"}
    if jeton:
        entetes["Authorization"] = f"Bearer {jeton}"
    requete = urllib.request.Request(adresse + chemin, method=methode, headers=entetes,
                                     data=None if corps is None else json.dumps(corps).encode())
    with urllib.request.urlopen(requete, timeout=delai) as reponse:
        texte = reponse.read()
        return json.loads(texte) if texte else None


def lignesDuFlux(jetonDeSession, depuis=None):
    """The download stream's lines up to its first checkpoint."""
    jeton = appeler("POST", "/api/sync/jeton", {"dernierBon": None}, jetonDeSession)["jeton"]
    chemin = "/synchro/flux" + (f"?depuis={depuis}" if depuis else "")
    requete = urllib.request.Request(adresse + chemin, headers={
        "Host": "essai.localhost", "X-Ambrelune-Version": "0.1.1", "Authorization": f"Bearer {jeton}"})
    lignes = []
    with urllib.request.urlopen(requete, timeout=20) as flux:
        for brute in flux:
            ligne = json.loads(brute)
            lignes.append(ligne)
            if ligne.get("type") == "point":
                return lignes
    echec("le flux s'est fermé sans point")


try:
    subprocess.run([SERVEUR, "societe", "creer", "--donnees", donnees, "--code", "essai", "--nom", "Essai Carburants",
                    "--modules", "marketeur,transport", "--administrateur", "Awa Camara", "--telephone", "622102030"],
                   input=b"provisoire-1\n", stdout=subprocess.DEVNULL, check=True)
    demarrer()

    def connecter(motDePasse):
        appareil = {"id": str(uuid.UUID(int=hasard.getrandbits(128), version=4)), "nom": "Poste", "genre": "poste",
                    "secret": "%064x" % hasard.getrandbits(256)}
        return appeler("POST", "/api/auth/connexion",
                       {"telephone": "622102030", "motDePasse": motDePasse, "appareil": appareil})

    premiere = connecter("provisoire-1")
    appeler("POST", "/api/auth/mot-de-passe", {"ancien": "provisoire-1", "nouveau": "definitif-1"}, premiere["jeton"])
    postes = [connecter("definitif-1") for _ in range(3)]
    abonne = postes[0]["abonne"]["id"]
    position = lignesDuFlux(postes[0]["jeton"])[-1]["position"]

    # Each device's lots: one new client each, sent in order; a lot without an answer is sent again,
    # the same, before the next.
    class Poste:
        def __init__(self, session):
            self.jeton = session["jeton"]
            self.suivant = 1
            self.enAttente = None  # (id, corps) sent without an answer
            self.acceptes = {}  # lot id → client id
            self.sansReponse = set()  # lot ids that once went without an answer

        def lot(self):
            if self.enAttente is None:
                client = str(uuid.UUID(int=hasard.getrandbits(128), version=4))
                ecriture = {"table": "clients", "operation": "PUT", "id": client,
                            "donnees": {"abonne_id": abonne, "nom": f"Client {client[:8]}", "genre": "station",
                                        "actif": 1, "cree_le": "2026-11-09T09:58:00.000Z"}}
                self.enAttente = (str(self.suivant), client, {"lots": [{"id": str(self.suivant), "ecritures": [ecriture]}],
                                                              "dernierBon": None})
                self.suivant += 1
            return self.enAttente

        def envoyer(self, jusqua, seulementLAttente=False):
            while time.monotonic() < jusqua and not (seulementLAttente and self.enAttente is None):
                lotId, client, corps = self.lot()
                try:
                    reponse = appeler("POST", "/api/sync/remontee", corps, self.jeton, delai=2)
                except (urllib.error.URLError, http.client.HTTPException, OSError):
                    self.sansReponse.add(lotId)
                    return
                if reponse["resultats"] != [{"accepte": True}]:
                    echec(f"lot {lotId} refusé : {reponse}")
                self.acceptes[lotId] = client
                self.enAttente = None

    appareils = [Poste(p) for p in postes]
    for tour in range(TOURS):
        if tour > 0:
            demarrer()
        fin = time.monotonic() + 5
        fils = [threading.Thread(target=p.envoyer, args=(fin,)) for p in appareils]
        for f in fils:
            f.start()
        time.sleep(hasard.uniform(0.0, 0.25))
        tuer()
        for f in fils:
            f.join()

    # The last lots, sent again once the server is back.
    demarrer()
    for p in appareils:
        p.envoyer(time.monotonic() + 5, seulementLAttente=True)
        if p.enAttente:
            echec("un lot sans réponse après la dernière reprise")

    base = sqlite3.connect(f"file:{donnees}/societes/essai.db?mode=ro", uri=True)
    clients = dict(base.execute("SELECT id, version FROM clients"))
    ecrits = sum(len(p.acceptes) for p in appareils)
    attendus = {c for p in appareils for c in p.acceptes.values()}
    perdus = attendus - set(clients)
    doubles = base.execute("SELECT count(*) FROM (SELECT appareil_id, lot_id FROM serveur_lots_decides "
                           "GROUP BY appareil_id, lot_id HAVING count(*) > 1)").fetchone()[0]
    if perdus:
        echec(f"{len(perdus)} lots acceptés perdus")
    if doubles:
        echec(f"{doubles} lots décidés deux fois")
    if len(set(clients.values())) != len(clients):
        echec("deux clients à la même version")
    # A device resuming from its position taken before the first kill sees each new client once.
    vus = [l["id"] for l in lignesDuFlux(postes[0]["jeton"], position) if l.get("table") == "clients"]
    if sorted(vus) != sorted(attendus):
        echec(f"le flux repris donne {len(vus)} clients au lieu de {len(attendus)}")
    tuer()
    sansReponse = sum(len(p.sansReponse) for p in appareils)
    print(f"arrêts brutaux du serveur : {TOURS} tours, {ecrits} lots écrits, {sansReponse} restés sans réponse "
          f"puis renvoyés, 0 perdu, 0 en double ; démarrage médian {sorted(demarrages)[len(demarrages) // 2] * 1000:.0f} ms")
finally:
    if processus and processus.poll() is None:
        tuer()
    shutil.rmtree(dossier, ignore_errors=True)
