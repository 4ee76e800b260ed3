// The three cards of the order form: the client's request, the station with the destination it gives,
// and the carrier. Pickers offer the active records plus the order's own; once the order has notes its
// client, station and product are locked.
import { useMemo } from 'react';
import { SelectRecherche } from '../../design/choix/SelectRecherche';
import type { OptionDeListe } from '../../design/choix/options';
import {
  type CommandeVue,
  derniereCommandeDuClient,
  duProduit,
  formaterEntier,
  formaterParLitre,
  formaterTelephone,
  type GenreClient,
  LIBELLE_GENRE_CLIENT,
  litresDepuisTexte,
  modePaiement,
  nomDuProduit,
  phraseCommeLaDerniere,
  telephoneDepuisTexte,
  trierEnFrancais,
} from '../../domaine';
import { Champ as ChampTexte } from '../../socle/entree/Champ';
import { Carte, Champ, ligneDuChamp } from '../../socle/formulaires/champs';
import { TarifEtZone } from './AvantDEnregistrer';
import { type GrilleDuFormulaire, type ListesDuFormulaire, useCommandesDuClient } from './lectures';
import {
  AUCUN_CLIENT,
  AUCUN_TRANSPORTEUR,
  AUCUNE_STATION,
  CHAMPS_REPRIS,
  CHOISIR_D_ABORD_LE_CLIENT,
  CHOISIR_LE_CLIENT,
  CHOISIR_LE_TRANSPORTEUR,
  CLIENT,
  DESTINATION,
  DESTINATION_DE_LA_STATION,
  EN_LITRES,
  GRILLE_DU_DEPOT,
  INCONNU,
  INDICE_STATION,
  LA_DEMANDE_DU_CLIENT,
  LA_STATION_ET_SA_DESTINATION,
  LE_TRANSPORT,
  LE_TRANSPORTEUR_S_IL_EST_CONNU,
  NOUVELLE_STATION,
  PRODUIT,
  PROPRIETAIRE_OU_GERANT,
  QUANTITE,
  RECU_LE,
  REPRIS,
  STATION,
  TELEPHONE,
  TRANSPORTEUR,
} from './textes';
import type { SaisieDeLaCommande } from './useSaisieCommande';

export interface ProprietesChampsDeLaCommande {
  saisie: SaisieDeLaCommande;
  listes: ListesDuFormulaire;
  grille: GrilleDuFormulaire;
  commande: CommandeVue | null;
  /** Opens the "Nouvelle station" dialog; null when it is not offered. */
  nouvelleStation: (() => void) | null;
}

export function ChampsDeLaCommande({ saisie, listes, grille, commande, nouvelleStation }: ProprietesChampsDeLaCommande) {
  const { valeur, changer, messages, figee } = saisie;
  const { clients, stationsParClient, transporteurs, produits } = listes;
  const client = clients.get(valeur.clientId) ?? null;
  const commandesDuClient = useCommandesDuClient(commande ? null : (client?.id ?? null));
  const nomsDesProduits = useMemo(() => nomDuProduit(produits.map((p) => ({ produitId: p.id, nom: p.nom }))), [produits]);

  const optionsClients = useMemo((): OptionDeListe[] => {
    const offerts = [...clients.values()].filter((c) => c.actif === 1 || c.id === commande?.client_id);
    return trierEnFrancais(offerts, (c) => c.nom).map((c) => ({
      valeur: c.id,
      libelle: c.nom,
      motsCles: (stationsParClient.get(c.id) ?? []).map((s) => s.nom).join(' '),
    }));
  }, [clients, stationsParClient, commande?.client_id]);

  const optionsStations = useMemo(
    (): OptionDeListe[] =>
      (stationsParClient.get(valeur.clientId) ?? [])
        .filter((s) => s.actif === 1 || s.id === commande?.station_id)
        .map((s) => {
          const destination = grille.destinations.get(s.destination_id);
          return {
            valeur: s.id,
            libelle: s.nom,
            detail: [destination?.nom, s.adresse].filter(Boolean).join(' · '),
            droite: destination ? formaterParLitre(destination.tarif) : undefined,
          };
        }),
    [stationsParClient, valeur.clientId, commande?.station_id, grille.destinations],
  );

  const optionsTransporteurs = useMemo(
    (): OptionDeListe[] =>
      transporteurs
        .filter((t) => t.actif === 1 || t.id === commande?.transporteur_id)
        .map((t) => ({ valeur: t.id, libelle: t.nom })),
    [transporteurs, commande?.transporteur_id],
  );

  const derniere = !commande && client ? derniereCommandeDuClient(commandesDuClient, client.id) : null;
  const transporteurDeLaDerniere = derniere?.transporteur_id ? transporteurs.find((t) => t.id === derniere.transporteur_id) : undefined;
  const copierLaDerniere = () => {
    if (!derniere) return;
    const station = (stationsParClient.get(derniere.client_id) ?? []).find((s) => s.id === derniere.station_id && s.actif === 1);
    changer({ produitId: derniere.produit_id, quantite: formaterEntier(derniere.quantite_litres), transporteurId: derniere.transporteur_id ?? '' });
    if (station) saisie.choisirStation(station.id);
  };

  const transporteur = transporteurs.find((t) => t.id === valeur.transporteurId);
  const destination = grille.destinations.get(valeur.destinationId);
  const erreurStation = messages.destination_id;
  return (
    <>
      <Carte titre={LA_DEMANDE_DU_CLIENT} phrase={CHAMPS_REPRIS}>
        <ChampTexte
          id="commande-recu-le"
          libelle={RECU_LE}
          data-date=""
          valeur={valeur.recuLe}
          surSaisie={(recuLe) => changer({ recuLe })}
          erreur={messages.recu_le_client}
        />
        <Champ
          id="commande-client"
          libelle={CLIENT}
          erreur={messages.client_id}
          aide={
            client && (
              <>
                {LIBELLE_GENRE_CLIENT[client.genre as GenreClient] ?? client.genre}
                {derniere && (
                  <>
                    {' · '}
                    <button type="button" className="comme-la-derniere" onClick={copierLaDerniere}>
                      {phraseCommeLaDerniere(
                        derniere,
                        duProduit([{ produitId: derniere.produit_id, nom: produits.find((p) => p.id === derniere.produit_id)?.nom ?? null }])[0]!,
                        transporteurDeLaDerniere?.nom ?? null,
                      )}
                    </button>
                  </>
                )}
              </>
            )
          }
        >
          <SelectRecherche
            id="commande-client"
            options={optionsClients}
            valeur={valeur.clientId || null}
            onChange={saisie.choisirClient}
            placeholder={CHOISIR_LE_CLIENT}
            vide={AUCUN_CLIENT}
            desactive={figee}
            invalide={Boolean(messages.client_id)}
            aria-describedby={messages.client_id || client ? ligneDuChamp('commande-client') : undefined}
          />
        </Champ>
        <ChampTexte
          id="commande-proprietaire"
          libelle={PROPRIETAIRE_OU_GERANT}
          aide={REPRIS}
          valeur={valeur.proprietaireGerant}
          surSaisie={(proprietaireGerant) => changer({ proprietaireGerant })}
        />
        <Champ id="commande-produit" libelle={PRODUIT}>
          <div id="commande-produit" className="seg" role="group" aria-label={PRODUIT}>
            {produits.map((p, rang) => (
              <button
                key={p.id}
                type="button"
                aria-pressed={valeur.produitId === p.id}
                disabled={figee && valeur.produitId !== p.id}
                onClick={() => changer({ produitId: p.id })}
              >
                {nomsDesProduits[rang]}
              </button>
            ))}
          </div>
        </Champ>
        <Champ id="commande-quantite" libelle={QUANTITE} aide={EN_LITRES} erreur={messages.quantite_litres}>
          <div className="u">
            <input
              id="commande-quantite"
              className={messages.quantite_litres ? 'fi num err' : 'fi num'}
              inputMode="numeric"
              value={valeur.quantite}
              onChange={(e) => changer({ quantite: e.target.value })}
              onBlur={() => {
                const litres = litresDepuisTexte(valeur.quantite);
                if (litres !== null && valeur.quantite.trim() !== '') changer({ quantite: formaterEntier(litres) });
              }}
              aria-invalid={messages.quantite_litres ? true : undefined}
              aria-describedby={ligneDuChamp('commande-quantite')}
            />
            <span>L</span>
          </div>
        </Champ>
        <ChampTexte
          id="commande-telephone"
          libelle={TELEPHONE}
          inputMode="tel"
          aide={REPRIS}
          valeur={valeur.telephone}
          surSaisie={(telephone) => changer({ telephone })}
          onBlur={() => {
            const chiffres = telephoneDepuisTexte(valeur.telephone);
            if (chiffres !== null) changer({ telephone: formaterTelephone(chiffres) });
          }}
          erreur={messages.telephone}
        />
      </Carte>
      <Carte
        titre={LA_STATION_ET_SA_DESTINATION}
        phrase={GRILLE_DU_DEPOT.replace('{dépôt}', grille.depot).replace(
          '{péréquation}',
          grille.perequation === null ? INCONNU : formaterParLitre(grille.perequation),
        )}
      >
        <Champ id="commande-station" libelle={STATION} erreur={erreurStation}>
          <div className="station-et-bouton">
            <SelectRecherche
              id="commande-station"
              options={optionsStations}
              valeur={valeur.stationId || null}
              onChange={saisie.choisirStation}
              placeholder={client ? INDICE_STATION : CHOISIR_D_ABORD_LE_CLIENT}
              vide={AUCUNE_STATION}
              desactive={!client || figee}
              invalide={Boolean(erreurStation)}
              aria-describedby={erreurStation ? ligneDuChamp('commande-station') : undefined}
            />
            {nouvelleStation && (
              <button type="button" className="btn" onClick={nouvelleStation}>
                {NOUVELLE_STATION}
              </button>
            )}
          </div>
        </Champ>
        <div className="f">
          <span className="commande-destination-libelle">{DESTINATION}</span>
          <div className="commande-destination">
            {destination ? (
              <>
                <strong>{destination.nom}</strong> <TarifEtZone destination={destination} perequation={grille.perequation} />
              </>
            ) : (
              <span className="help">{DESTINATION_DE_LA_STATION}</span>
            )}
          </div>
        </div>
      </Carte>
      <Carte titre={LE_TRANSPORT} phrase={LE_TRANSPORTEUR_S_IL_EST_CONNU}>
        <Champ
          id="commande-transporteur"
          libelle={TRANSPORTEUR}
          erreur={messages.transporteur_id}
          aide={transporteur && modePaiement(transporteur.cle_tva === 1, transporteur.mode_paiement)}
        >
          <SelectRecherche
            id="commande-transporteur"
            options={optionsTransporteurs}
            valeur={valeur.transporteurId || null}
            onChange={(transporteurId) => changer({ transporteurId })}
            placeholder={CHOISIR_LE_TRANSPORTEUR}
            vide={AUCUN_TRANSPORTEUR}
            invalide={Boolean(messages.transporteur_id)}
            aria-describedby={messages.transporteur_id || transporteur ? ligneDuChamp('commande-transporteur') : undefined}
          />
        </Champ>
      </Carte>
    </>
  );
}
