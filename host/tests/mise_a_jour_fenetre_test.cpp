// The host updating itself for real: a copy of the test build in a temporary folder, the update server on
// its loopback port publishing 0.1.2, whose file is a stand-in program that notes how it was started.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "coque_essai.h"
#include "serveur_des_mises_a_jour.h"

namespace ambrelune {
namespace {

using namespace essai;

// The page prepares while its own timer calls the server (which holds the file back until then), keeps
// what it saw and some data, then installs.
constexpr const char* PREPARER_PUIS_INSTALLER = R"(
const base = await new Promise((resoudre, rejeter) => {
  const demande = indexedDB.open('essai-coque', 1);
  demande.onupgradeneeded = () => demande.result.createObjectStore('lignes');
  demande.onsuccess = () => resoudre(demande.result);
  demande.onerror = () => rejeter(demande.error);
});
await apparu('h1');
let tics = 0;
setInterval(() => {
  tics += 1;
  fetch('http://127.0.0.1:4701/tic', { mode: 'no-cors' }).catch(() => {});
}, 50);
const avant = tics;
const version = await window.__AMBRELUNE_HOTE__.invoke('preparer_la_mise_a_jour');
localStorage.setItem('am.essai.miseAJour', JSON.stringify({ version, ticsPendant: tics - avant }));
const transaction = base.transaction('lignes', 'readwrite');
transaction.objectStore('lignes').put({ numero: 'KVR/26/036' }, 'bon');
await new Promise((resoudre) => { transaction.oncomplete = resoudre; });
await window.__AMBRELUNE_HOTE__.invoke('installer_la_mise_a_jour');
return 'toujours là';
)";

// Run by a second start of the host to read back what the first page left. It opens the same
// database at the same version 1 with no upgrade handler, because the store must already exist: if
// the data had been lost, the transaction on 'lignes' would fail instead of quietly finding a new
// empty store.
constexpr const char* RELIRE = R"(
const base = await new Promise((resoudre, rejeter) => {
  const demande = indexedDB.open('essai-coque', 1);
  demande.onsuccess = () => resoudre(demande.result);
  demande.onerror = () => rejeter(demande.error);
});
const bon = await new Promise((resoudre, rejeter) => {
  const requete = base.transaction('lignes').objectStore('lignes').get('bon');
  requete.onsuccess = () => resoudre(requete.result);
  requete.onerror = () => rejeter(requete.error);
});
await apparu('h1');
return { miseAJour: JSON.parse(localStorage.getItem('am.essai.miseAJour')), bon };
)";

// Sorted because directory_iterator gives entries in no defined order, and the test compares the
// whole list.
std::vector<std::string> contenu(const fs::path& dossier) {
  std::vector<std::string> noms;
  for (const auto& entree : fs::directory_iterator(dossier)) noms.push_back(entree.path().filename().string());
  std::sort(noms.begin(), noms.end());
  return noms;
}

TEST_F(Coque, LaCoqueSeMetAJourEtRedemarreSurLaNouvelleVersionSansPerdreLesDonneesDeLaPage) {
  const DossierTemporaire installee;
  const fs::path copie = installee.chemin / "ambrelune-poste";
  // The update overwrites the program that is running, so the test works on a copy and leaves the
  // built one intact for the other tests and for the second run below.
  fs::copy_file(AMBRELUNE_POSTE_ESSAI, copie);

  const std::string remplacant = "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/lance-avec\"\n";
  const fs::path aSigner = donnees.chemin / "remplacant";
  ecrireLeFichier(aSigner, std::vector<std::uint8_t>(remplacant.begin(), remplacant.end()));
  // Signed with the secret key named by the build, not with a pair made here, since the copied
  // program already carries its public key. The trusted comment must name the version that the
  // manifest announces.
  const std::string signer = std::string(AMBRELUNE_MINISIGN) + " -S -s " + AMBRELUNE_ESSAI_CLE_SECRETE + " -m " +
                             aSigner.string() + " -t 'ambrelune-poste 0.1.2' > /dev/null";
  ASSERT_EQ(std::system(signer.c_str()), 0);

  ServeurDesMisesAJour serveur(PORT_DES_MISES_A_JOUR_DE_L_ESSAI);
  serveur.publier(Publie{200, "0.1.2", lireLeFichier(aSigner.string() + ".minisig"), 200,
                         std::vector<std::uint8_t>(remplacant.begin(), remplacant.end())});
  // The file is sent only after three ticks from the page's timer. A preparation that blocked the
  // page would stop the ticks and so never receive its file.
  serveur.retenirLeFichierJusquA(3);

  const Sortie sortie = executerLaCoque(PREPARER_PUIS_INSTALLER, {}, copie.string());
  EXPECT_EQ(sortie.code, 0) << sortie.sortie << sortie.erreurs;
  EXPECT_EQ(sortie.sortie, "") << "l'ancienne coque ne rend pas compte : elle a laissé la place";
  // The new version gets the same arguments as the old one, here --script and the path of the
  // script.
  EXPECT_EQ(lireLeFichier(installee.chemin / "lance-avec"), "--script\n" + (donnees.chemin / "script.js").string() + "\n");
  EXPECT_EQ(lireLeFichier(copie), remplacant);
  // An exact list, so that a temporary file or a saved copy of the old program left in the folder
  // would fail the test.
  EXPECT_EQ(contenu(installee.chemin), (std::vector<std::string>{"ambrelune-poste", "lance-avec"}));
  EXPECT_GE(serveur.tics(), 3);

  const Json relu = lancer(RELIRE);
  EXPECT_EQ(relu["resultat"]["miseAJour"]["version"], "0.1.2");
  // Counted by the page itself between the call and its answer, whereas serveur.tics() counts what
  // reached the server.
  EXPECT_GE(relu["resultat"]["miseAJour"]["ticsPendant"], 3);
  EXPECT_EQ(relu["resultat"]["bon"], (Json{{"numero", "KVR/26/036"}}));
}

}  // namespace
}  // namespace ambrelune
