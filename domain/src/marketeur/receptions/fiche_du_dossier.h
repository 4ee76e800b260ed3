// The card of one supply file, over the files as the zone reads them (`dossiersVus`): the file, its head
// (pills, the sentence of its ships, the step thread's name), the lines of its steps and the words its
// step forms borrow, the file whose arrival serves as an example, the proforma expected of its request
// and the panel beside it.
#pragma once

#include <string_view>

#include "socle/json.h"

namespace ambrelune::marketeur {

// {`dossier`: its `DossierVu` or null when no file has that id, `exemple`: the id of the file whose arrival
// shows how one is entered, among the others of its product that have a ship (one not closed with its six
// steps done, else the first), or null, `attenduDeLaDemande`: the sum of the `attendu` of its request's
// files when every one is known, else null, and for a file found: `tete` ({`pastille`: {`texte`, `ton`,
// `icone`} or {`etat`} for the state's own pill, `incomplet`: {`texte`, `titre`} or null, `phrase`: its
// ships or null, `avancement`: the step thread's name}), `sousTitre` of "Le dossier", `etapes`
// (lignes_des_etapes.h), `du` ("de gasoil") and `produitsDeLaDemande` ("l'essence et le gasoil", null
// for a file alone), `panneau` (panneau_du_dossier.h)}; null while `dossiersVus` is.
// `prix`: product id → depot exit price in centimes; `paiements`: the payments of the file's invoices;
// `reglages`: the company's settings rows (none or one).
Json ficheDuDossier(const Json& dossiersVus, std::string_view id, const Json& prix, const Json& paiements,
                    const Json& reglages, std::string_view aujourdhui);

}  // namespace ambrelune::marketeur
