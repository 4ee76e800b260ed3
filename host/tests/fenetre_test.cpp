// The host's programs themselves: the shipped one without a display, and the test build in a private
// Xvfb, driven by scripts run in its page.
#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "coque_essai.h"
#include "serveur_des_mises_a_jour.h"
#include "serveur_en_fil.h"
#include "socle/versions.h"

namespace ambrelune {
namespace {

using namespace essai;

// `chargee` is the path the document was loaded from, `chemin` the one the router has since moved
// to: the navigation entry keeps the first when the router changes the address. Waiting for the
// heading means the page has been rendered, not just loaded.
constexpr const char* PAGE_AFFICHEE = R"(
const titre = await apparu('h1');
return { texte: titre.textContent, titre: document.title, origine: location.origin, chemin: location.pathname,
         chargee: new URL(performance.getEntriesByType('navigation')[0].name).pathname,
         securise: isSecureContext, pont: typeof window.__AMBRELUNE_HOTE__?.invoke, largeur: innerWidth, hauteur: innerHeight };
)";

// Runs the shipped program, without the fixture or its X server. Both display variables are
// removed, otherwise a developer's own session would let the window open. Standard error is
// compared whole, so one extra warning line fails the test.
TEST(CoqueSansAffichage, SArreteAvecLeCode101EtLaPhraseDArret) {
  const Sortie sortie = executer({AMBRELUNE_POSTE}, {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}});
  EXPECT_EQ(sortie.code, 101);
  EXPECT_EQ(sortie.erreurs, "la coque d'Ambrelune n'a pas pu démarrer: aucun affichage graphique n'est accessible\n");
  EXPECT_EQ(sortie.sortie, "");
}

// Checks the same window from two sides: `resultat` is what the page's script measured, `fenetre`
// comes from elsewhere in the report. The page is loaded at "/" and the router takes it to
// "/connexion". The opening size is 1366 by 768, and shrinking must stop at the minimum of 1024 by
// 640.
TEST_F(Coque, LaFenetreSOuvreSurLaPageEmbarqueeAvecSonTitreEtSesTailles) {
  Json compteRendu = lancer(PAGE_AFFICHEE, {"--capture", AMBRELUNE_CAPTURE});
  // No company is kept yet: the login asks for the company code.
  EXPECT_EQ(compteRendu["resultat"], (Json{{"texte", "Votre société"}, {"titre", "Ambrelune"},
                                           {"origine", "ambrelune://localhost"}, {"chemin", "/connexion"}, {"chargee", "/"},
                                           {"securise", true}, {"pont", "function"},
                                           {"largeur", 1366}, {"hauteur", 768}}));
  EXPECT_EQ(compteRendu["fenetre"], (Json{{"largeur", 1366}, {"hauteur", 768}, {"titre", "Ambrelune"}, {"label", "main"},
                                          {"apresRetrecissement", {{"largeur", 1024}, {"hauteur", 640}}}}));
  EXPECT_EQ(compteRendu["adresse"], "ambrelune://localhost/connexion");
  // Checks only that a capture was written, not what it shows; `file_size` throws if the file is
  // absent.
  EXPECT_TRUE(fs::file_size(AMBRELUNE_CAPTURE) > 0);
}

// No embedded file is meant to have this address, so the page comes from the last fallback,
// "/index.html". The query is missing from the expected value because `chargee` keeps only the
// path.
TEST_F(Coque, UneAdresseDeLApplicationRechargeeDonneLaPage) {
  Json compteRendu = lancer(PAGE_AFFICHEE, {"--adresse", "/marketeur/bons-de-livraison?page=2"});
  // The page loaded at that address; its guard then sent the signed-out person to the login.
  EXPECT_EQ(compteRendu["resultat"]["chargee"], "/marketeur/bons-de-livraison");
  EXPECT_EQ(compteRendu["resultat"]["texte"], "Votre société");
}

// Two launches in one test share the fixture's data folder, so the second process must find what
// the first one wrote, both in local storage and in IndexedDB.
TEST_F(Coque, LeStockageDeLaPageSurvitAuRedemarrage) {
  // Common start of both scripts. `onupgradeneeded` fires only when the database is new or its
  // version rises, so the store is created in the first launch and found in the second. Raising
  // the version here would run the creation again on an existing store and fail.
  const std::string ouvrir = R"(
const base = await new Promise((resoudre, rejeter) => {
  const demande = indexedDB.open('essai-coque', 1);
  demande.onupgradeneeded = () => demande.result.createObjectStore('lignes');
  demande.onsuccess = () => resoudre(demande.result);
  demande.onerror = () => rejeter(demande.error);
});
const attendre = (requete) => new Promise((resoudre, rejeter) => {
  requete.onsuccess = () => resoudre(requete.result);
  requete.onerror = () => rejeter(requete.error);
});
await apparu('h1');
)";
  // Waits for the transaction's `oncomplete`, not just for the `put`: until then the write is not
  // committed, and the program may end as soon as the script returns.
  Json ecrit = lancer(ouvrir + R"(
localStorage.setItem('am.societe', 'kvr');
const transaction = base.transaction('lignes', 'readwrite');
transaction.objectStore('lignes').put({ numero: 'KVR/26/036' }, 'bon');
await new Promise((resoudre) => { transaction.oncomplete = resoudre; });
return 'écrit';
)");
  EXPECT_EQ(ecrit["resultat"], "écrit");
  // The folder under XDG_DATA_HOME is named by the application's identifier: changing the
  // identifier would leave users' stored data behind.
  EXPECT_TRUE(fs::is_directory(donnees.chemin / "donnees" / "com.quarnel.ambrelune.poste"));

  Json relu = lancer(ouvrir + R"(
const bon = await attendre(base.transaction('lignes').objectStore('lignes').get('bon'));
return { societe: localStorage.getItem('am.societe'), bon };
)");
  EXPECT_EQ(relu["resultat"], (Json{{"societe", "kvr"}, {"bon", {{"numero", "KVR/26/036"}}}}));
}

TEST_F(Coque, InvokeRepondPourLesQuatreCommandesEtRefuseLeResteSansQuitterSonOrigine) {
  // Declared before the launch so that it lives through it. With nothing given to it to publish,
  // preparing an update is expected to answer null, and installing to be refused.
  const ServeurDesMisesAJour rienDePublie(PORT_DES_MISES_A_JOUR_DE_L_ESSAI);
  // The script first tries to leave for another site; everything after it runs only if the page
  // stayed. The frame is sandboxed without "allow-same-origin", so its origin is not the page's:
  // it looks for the bridge, then calls the native channel directly, and sends back what it got.
  // `essayer` turns a rejection into a value, so one refusal does not stop the calls that follow.
  Json compteRendu = lancer(R"(
await apparu('h1');
location.href = 'https://exemple.invalid/';
const essayer = async (nom, args) => {
  try { return { valeur: await window.__AMBRELUNE_HOTE__.invoke(nom, args) }; } catch (refus) { return { refus }; }
};
const cadre = await new Promise((resoudre) => {
  addEventListener('message', (e) => resoudre(e.data), { once: true });
  const iframe = document.createElement('iframe');
  iframe.sandbox = 'allow-scripts';
  iframe.srcdoc = `<script>
    const canal = window.webkit?.messageHandlers?.ambrelune;
    const pont = typeof window.__AMBRELUNE_HOTE__;
    (canal ? canal.postMessage({ nom: 'imprimante_prete', args: null }) : Promise.reject(new Error('aucun canal')))
      .then((valeur) => parent.postMessage({ pont, valeur }, '*'), (e) => parent.postMessage({ pont, refus: e.message }, '*'));
  <\/script>`;
  document.body.append(iframe);
});
return {
  imprimantePrete: await essayer('imprimante_prete'),
  imprimer: await essayer('imprimer', { octets: [27, 64, 65] }),
  rienAImprimer: await essayer('imprimer', { octets: [] }),
  octetDe300: await essayer('imprimer', { octets: [300] }),
  sansOctets: await essayer('imprimer'),
  preparer: await essayer('preparer_la_mise_a_jour'),
  installer: await essayer('installer_la_mise_a_jour'),
  installerEncore: await essayer('installer_la_mise_a_jour'),
  inconnue: await essayer('plugin:updater|check'),
  casse: await essayer('Imprimer', { octets: [65] }),
  cadre,
  nouvelleFenetre: window.open('https://exemple.invalid/') !== null,
};
)");
  // The three bytes form a valid call that gets as far as looking for a printer, so this test
  // needs a machine without one. An empty list is a valid argument with its own refusal, while 300
  // does not fit in a byte and is refused as an argument, like a missing one. "Imprimer" is
  // unknown because names are matched with their case. Installing twice gives the same answer: the
  // first refusal changes nothing.
  const Json attendu = {
      {"imprimantePrete", {{"valeur", false}}},
      {"imprimer", {{"refus", "Aucune imprimante n'est installée sur ce poste."}}},
      {"rienAImprimer", {{"refus", "Rien à imprimer."}}},
      {"octetDe300", {{"refus", "L'argument « octets » de la commande « imprimer » est absent ou invalide."}}},
      {"sansOctets", {{"refus", "L'argument « octets » de la commande « imprimer » est absent ou invalide."}}},
      {"preparer", {{"valeur", nullptr}}},
      {"installer", {{"refus", "Aucune mise à jour n'est prête."}}},
      {"installerEncore", {{"refus", "Aucune mise à jour n'est prête."}}},
      {"inconnue", {{"refus", "La commande « plugin:updater|check » n'existe pas dans la coque."}}},
      {"casse", {{"refus", "La commande « Imprimer » n'existe pas dans la coque."}}},
      {"cadre", {{"pont", "undefined"}, {"refus", "La coque ne répond qu'à sa propre page."}}},
      {"nouvelleFenetre", false},
  };
  EXPECT_EQ(compteRendu["resultat"], attendu);
  // Read at the end, after the attempted departure and the attempted new window: the address must
  // still be the login's.
  EXPECT_EQ(compteRendu["adresse"], "ambrelune://localhost/connexion") << "la page est partie ailleurs";
}

// A stand-in for the company's server on loopback: it allows the host's origin only, as the real one must.
class ServeurDeLaSociete {
 public:
  // The custom version header makes the browser send an OPTIONS request before the GET, so both
  // routes are needed and both answer with the same permissions. For another origin no permission
  // header is set, and the browser then keeps the answer from the page.
  ServeurDeLaSociete() {
    const auto autoriser = [this](const httplib::Request& requete, httplib::Response& reponse) {
      const std::lock_guard garde(verrou_);
      origines_.push_back(requete.get_header_value("Origin"));
      if (requete.get_header_value("Origin") != "ambrelune://localhost") return;
      reponse.set_header("Access-Control-Allow-Origin", "ambrelune://localhost");
      reponse.set_header("Access-Control-Allow-Headers", "X-Ambrelune-Version");
    };
    serveur_.Options("/api/auth/abonne", autoriser);
    // `autoriser` is captured by copy: it is a local of the constructor, and the handler runs long
    // after that returns.
    serveur_.Get("/api/auth/abonne", [this, autoriser](const httplib::Request& requete, httplib::Response& reponse) {
      // Must come before the lock below: `autoriser` takes the same mutex and releases it on
      // return, and a `std::mutex` locked twice by one thread would block.
      autoriser(requete, reponse);
      const std::lock_guard garde(verrou_);
      versions_.push_back(requete.get_header_value("X-Ambrelune-Version"));
      reponse.set_content(R"({"nom":"Kouvra","modules":{"marketeur":true,"transport":false,"station":false}})",
                          "application/json");
    });
    // Bound and listening from here: a request waits in the backlog until the loop accepts it.
    port = serveur_.bind_to_any_port("127.0.0.1");
    // Started last, once the routes are registered and the port is known.
    fil_.emplace(serveur_);
  }

  // The Origin header of each request, and the version header of each GET.
  std::vector<std::string> origines() const {
    const std::lock_guard garde(verrou_);
    return origines_;
  }
  std::vector<std::string> versions() const {
    const std::lock_guard garde(verrou_);
    return versions_;
  }

  // Chosen by the system, so that runs side by side do not collide; the test puts it in the
  // address its script fetches.
  int port = 0;

 private:
  // Guards the two lists, filled by the server's threads and read by the test's; mutable so that
  // the const accessors can lock it.
  mutable std::mutex verrou_;
  std::vector<std::string> origines_;
  std::vector<std::string> versions_;
  httplib::Server serveur_;
  // Declared last, so destroyed first, before the server, the lists and the mutex that its work
  // uses. Optional because it can only be built once the port is bound.
  std::optional<ServeurEnFil> fil_;
};

TEST_F(Coque, LaPageJointLeServeurDeLaSocieteSurLaBoucleLocaleDepuisLOrigineDeLaCoque) {
  ServeurDeLaSociete serveur;
  Json compteRendu = lancer(R"(
await apparu('h1');
const reponse = await fetch('http://127.0.0.1:)" + std::to_string(serveur.port) + R"(/api/auth/abonne',
                            { headers: { 'X-Ambrelune-Version': '0.1.1' } });
return { statut: reponse.status, corps: await reponse.json() };
)");
  EXPECT_EQ(compteRendu["resultat"], Json::parse(R"({"statut":200,"corps":{"nom":"Kouvra",
            "modules":{"marketeur":true,"transport":false,"station":false}}})"));
  // One origin for the OPTIONS request and one for the GET, but a single version: only the GET
  // handler records it.
  EXPECT_EQ(serveur.origines(), (std::vector<std::string>{"ambrelune://localhost", "ambrelune://localhost"}));
  EXPECT_EQ(serveur.versions(), std::vector<std::string>{"0.1.1"});
}

TEST_F(Coque, UnClasseurExporteDeuxFoisDonneDeuxFichiersSansRienEcraser) {
  // The config folder written here is the one the fixture gives as XDG_CONFIG_HOME. GLib reads the
  // download folder from its `user-dirs.dirs`, so the files land in the test's folder and not in
  // the user's.
  const fs::path telechargements = donnees.chemin / "telechargements";
  fs::create_directories(telechargements);
  fs::create_directories(donnees.chemin / "config");
  std::ofstream(donnees.chemin / "config" / "user-dirs.dirs")
      << "XDG_DOWNLOAD_DIR=\"" << telechargements.string() << "\"\n";
  // Takes the plain name in advance, so the first export must become " (2)" and the second " (3)".
  std::ofstream(telechargements / "Situation Mars 2026.xlsx") << "ancien";
  // As the page offers a workbook: an object address clicked as a link named for the download; once, then again.
  const auto exporter = [](const std::string& contenu) {
    return R"(
const lien = document.createElement('a');
const type = 'application/vnd.openxmlformats-officedocument.spreadsheetml.sheet';
lien.href = URL.createObjectURL(new Blob([')" + contenu + R"('], { type }));
lien.download = 'Situation Mars 2026.xlsx';
lien.click();
return true;
)";
  };
  // Each export is a launch of its own, so the free number has to come from the files on disk, not
  // from anything the program remembers.
  for (const std::string contenu : {"premier", "second"}) {
    const Json compteRendu = lancer(exporter(contenu), {"--telechargements", "1"});
    EXPECT_EQ(compteRendu["telechargements"].size(), 1U);
  }
  EXPECT_EQ(lireLeFichier(telechargements / "Situation Mars 2026.xlsx"), "ancien");
  EXPECT_EQ(lireLeFichier(telechargements / "Situation Mars 2026 (2).xlsx"), "premier");
  EXPECT_EQ(lireLeFichier(telechargements / "Situation Mars 2026 (3).xlsx"), "second");
  // Exactly three entries: the old file and the two exports, with no partial file left over.
  EXPECT_EQ(std::distance(fs::directory_iterator(telechargements), fs::directory_iterator()), 3);
}

}  // namespace
}  // namespace ambrelune
