// The two cards of the new trip form: the paper note as its marketer wrote it, with what it invoices, then
// the truck and the driver as rows of buttons (those on the road say with which note) with the truck's
// expired papers and the planned departure. On a run, the truck and driver are the head's.
import { useMemo } from 'react';
import { Pastille } from '../../design';
import { SelectRecherche } from '../../design/choix/SelectRecherche';
import type { OptionDeListe } from '../../design/choix/options';
import { Carte, Champ, ligneDuChamp } from '../../socle/formulaires/champs';
import type { ListesDuVoyage, SaisieDuVoyage } from './useSaisieVoyage';
import {
  CAMION,
  CHAUFFEUR,
  CHOISIR_LA_DESTINATION,
  CHOISIR_LA_STATION,
  CHOISIR_LE_DEPOT,
  CHOISIR_LE_MARKETEUR,
  CHOISIR_LE_PRODUIT,
  DATE_DU_BON,
  DEPART_PREVU,
  DEPOT,
  DESTINATION,
  EN_ROUTE_AVEC,
  INDICE_NUMERO,
  JJ_MM_AAAA,
  LE_BON_DE_LIVRAISON,
  LE_CAMION_ET_LE_CHAUFFEUR,
  LITRES,
  MARKETEUR,
  NUMERO,
  PRODUIT,
  QUANTITE,
  RECOPIEZ,
  STATION,
  TRANSPORT_A_FACTURER,
} from './textesDuNouveauVoyage';

interface ProprietesChampsDuVoyage {
  saisie: SaisieDuVoyage;
  listes: ListesDuVoyage;
}

/** A text field of the note: its id is `voyage-{nom}`, its error the one of `colonne`. */
function Texte({ nom, libelle, valeur, erreur, changer, indice, date = false }: {
  nom: string;
  libelle: string;
  valeur: string;
  erreur: string | undefined;
  changer: (texte: string) => void;
  indice?: string;
  date?: boolean;
}) {
  const id = `voyage-${nom}`;
  return (
    <Champ id={id} libelle={libelle} erreur={erreur}>
      <input
        id={id}
        className={erreur ? 'fi err' : 'fi'}
        value={valeur}
        placeholder={indice}
        autoComplete="off"
        data-date={date ? '' : undefined}
        onChange={(e) => changer(e.target.value)}
        aria-invalid={erreur ? true : undefined}
        aria-describedby={erreur ? ligneDuChamp(id) : undefined}
      />
    </Champ>
  );
}

function Choix({ nom, libelle, options, valeur, erreur, aide, indice, choisir }: {
  nom: string;
  libelle: string;
  options: OptionDeListe[];
  valeur: string;
  erreur: string | undefined;
  aide?: string | null;
  indice: string;
  choisir: (id: string) => void;
}) {
  const id = `voyage-${nom}`;
  return (
    <Champ id={id} libelle={libelle} erreur={erreur} aide={aide ?? undefined}>
      <SelectRecherche
        id={id}
        options={options}
        valeur={valeur || null}
        onChange={choisir}
        placeholder={indice}
        invalide={Boolean(erreur)}
        aria-describedby={erreur || aide ? ligneDuChamp(id) : undefined}
      />
    </Champ>
  );
}

/** A row of buttons, one per truck or driver; on a run only the chosen one is enabled. */
function Boutons({ id, libelle, options, valeur, enRoute, fige, erreur, choisir }: {
  id: string;
  libelle: string;
  options: { id: string; nom: string }[];
  valeur: string;
  enRoute: Record<string, string>;
  fige: boolean;
  erreur: string | undefined;
  choisir: (id: string) => void;
}) {
  return (
    <div className="f">
      <span className="lbl" id={id}>
        {libelle}
      </span>
      <div className="voyage-boutons" role="group" aria-labelledby={id} aria-describedby={erreur ? ligneDuChamp(id) : undefined}>
        {options.map((o) => (
          <button
            key={o.id}
            type="button"
            className={o.id === valeur ? 'btn on' : 'btn'}
            aria-pressed={o.id === valeur}
            disabled={fige && o.id !== valeur}
            onClick={() => choisir(o.id)}
          >
            <span>{o.nom}</span>
            {enRoute[o.id] && <span className="sous">{EN_ROUTE_AVEC.replace('{numéro}', enRoute[o.id]!)}</span>}
          </button>
        ))}
      </div>
      {erreur && (
        <div className="help er" role="alert" id={ligneDuChamp(id)}>
          {erreur}
        </div>
      )}
    </div>
  );
}

export function ChampsDuVoyage({ saisie, listes }: ProprietesChampsDuVoyage) {
  const { valeur, changer, messages, chiffres } = saisie;
  const { referentiels, camions, chauffeurs, voyages } = listes;
  const surUnTrajet = voyages.tete !== null;

  const options = useMemo(
    () => ({
      marketeurs: referentiels.marketeurs.map((m) => ({ valeur: m.id, libelle: m.nom })),
      depots: referentiels.depots.map((d) => ({ valeur: d.id, libelle: d.nom })),
      produits: referentiels.produits.map((p) => ({ valeur: p.id, libelle: p.nom })),
    }),
    [referentiels],
  );
  const stations = useMemo(
    () =>
      referentiels.stations
        .filter((s) => !s.marketeur_client_id || s.marketeur_client_id === valeur.marketeurId)
        .map((s) => ({ valeur: s.id, libelle: s.localite ? `${s.nom}, ${s.localite}` : s.nom })),
    [referentiels.stations, valeur.marketeurId],
  );
  const destinations = useMemo(
    () => referentiels.destinations.filter((d) => d.depot_id === saisie.depotId).map((d) => ({ valeur: d.id, libelle: d.nom })),
    [referentiels.destinations, saisie.depotId],
  );
  const camionsActifs = camions.filter((c) => c.actif === 1).map((c) => ({ id: c.id, nom: c.immatriculation }));
  const chauffeursActifs = chauffeurs.filter((c) => c.actif === 1).map((c) => ({ id: c.id, nom: c.nom }));

  return (
    <>
      <Carte titre={LE_BON_DE_LIVRAISON} phrase={RECOPIEZ}>
        <Choix nom="marketeur" libelle={MARKETEUR} options={options.marketeurs} valeur={valeur.marketeurId} erreur={messages.marketeur_client_id} indice={CHOISIR_LE_MARKETEUR} choisir={saisie.choisirMarketeur} />
        <Texte nom="numero" libelle={NUMERO} valeur={valeur.numero} erreur={messages.numero_bon} indice={INDICE_NUMERO} changer={(numero) => changer({ numero })} />
        <Texte nom="date" libelle={DATE_DU_BON} valeur={valeur.dateBon} erreur={messages.date_bon} indice={JJ_MM_AAAA} date changer={(dateBon) => changer({ dateBon })} />
        <Choix nom="station" libelle={STATION} options={stations} valeur={valeur.stationId} erreur={messages.station_id} indice={CHOISIR_LA_STATION} choisir={saisie.choisirStation} />
        <Choix nom="destination" libelle={DESTINATION} options={destinations} valeur={saisie.destinationId} erreur={messages.destination_id} aide={chiffres.tarif} indice={CHOISIR_LA_DESTINATION} choisir={(destinationId) => changer({ destinationId })} />
        <Choix nom="produit" libelle={PRODUIT} options={options.produits} valeur={valeur.produitId} erreur={messages.produit_id} indice={CHOISIR_LE_PRODUIT} choisir={(produitId) => changer({ produitId })} />
        <Champ id="voyage-quantite" libelle={QUANTITE} erreur={messages.litres_bon} aide={chiffres.citerne && <span className="alerte">{chiffres.citerne}</span>}>
          <div className="u">
            <input
              id="voyage-quantite"
              className={messages.litres_bon ? 'fi num err' : 'fi num'}
              inputMode="numeric"
              autoComplete="off"
              value={valeur.quantite}
              onChange={(e) => changer({ quantite: e.target.value })}
              aria-invalid={messages.litres_bon ? true : undefined}
              aria-describedby={messages.litres_bon || chiffres.citerne ? ligneDuChamp('voyage-quantite') : undefined}
            />
            <span>{LITRES}</span>
          </div>
        </Champ>
        <Choix nom="depot" libelle={DEPOT} options={options.depots} valeur={saisie.depotId} erreur={messages.depot_id} indice={CHOISIR_LE_DEPOT} choisir={saisie.choisirDepot} />
        {chiffres.produit && chiffres.transport && (
          <>
            <div className="f">
              <span className="lbl">{PRODUIT}</span>
              <span className="voyage-lu">{chiffres.produit}</span>
            </div>
            <div className="f">
              <span className="lbl">{TRANSPORT_A_FACTURER}</span>
              <span className="voyage-lu num">{chiffres.transport.montant}</span>
              <span className="help">{chiffres.transport.detail}</span>
            </div>
          </>
        )}
      </Carte>
      <Carte titre={LE_CAMION_ET_LE_CHAUFFEUR} largeurMinimale={260}>
        <div className="voyage-flotte">
          <Boutons id="voyage-camion" libelle={CAMION} options={camionsActifs} valeur={valeur.camionId} enRoute={voyages.camionsEnRoute} fige={surUnTrajet} erreur={messages.camion_id} choisir={saisie.choisirCamion} />
          {chiffres.papiers.length > 0 && (
            <div className="voyage-papiers">
              {chiffres.papiers.map((papier) => (
                <Pastille key={papier} ton="er" icone="attention">
                  {papier}
                </Pastille>
              ))}
            </div>
          )}
          <Boutons id="voyage-chauffeur" libelle={CHAUFFEUR} options={chauffeursActifs} valeur={valeur.chauffeurId} enRoute={voyages.chauffeursEnRoute} fige={surUnTrajet} erreur={messages.chauffeur_id} choisir={(chauffeurId) => changer({ chauffeurId })} />
        </div>
        <Texte nom="depart" libelle={DEPART_PREVU} valeur={valeur.departPrevu} erreur={messages.depart_prevu_le} indice={JJ_MM_AAAA} date changer={(departPrevu) => changer({ departPrevu })} />
      </Carte>
    </>
  );
}
