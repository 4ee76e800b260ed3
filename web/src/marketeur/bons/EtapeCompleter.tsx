// Step 1 of a note, once its draft is read: the fields taken over from the order and those to type, the
// figures, and the bar that saves (continuing to the sommier, or finishing later), abandons or cancels.
import { type FormEvent, type ReactNode, useMemo, useState } from 'react';
import { Link, useLocation, useNavigate } from 'react-router';
import { Icone, Pastille } from '../../design';
import { ChampSuggestions } from '../../design/choix/ChampSuggestions';
import { SelectRecherche } from '../../design/choix/SelectRecherche';
import {
  champsRepris,
  DATE_ILLISIBLE,
  duProduit,
  enumeration,
  estBonneZone,
  formaterEntier,
  formaterParLitre,
  formaterTelephone,
  type LigneClients,
  type LigneSommiers,
  type LigneStationsClient,
  mentionsClient,
  nomDuProduit,
} from '../../domaine';
import { useLigne, useParId } from '../../donnees/lectures';
import { useDepotsLus, useDestination } from '../../donnees/referentiels';
import { dateDepuisTexte, Touches, useFormulaireAuClavier } from '../../socle/formulaires';
import { M } from '../adresses';
import { useDestinations, useProduits, useTransporteursLus } from '../lectures';
import { AnnulerLeBon } from './AnnulerLeBon';
import { ChiffresDuBonSaisi } from './ChiffresDuBonSaisi';
import { destinationEnVigueur, ilManque, ilManqueStatut, liensAuParc, litresSaisis, manquants, type SaisieDuBon, saisieBon, saisieDepuisLeBon } from './saisieDuBon';
import {
  A_SAISIR,
  ABANDONNER,
  ANNULER_LE_BON_DE,
  AUCUN_TRANSPORTEUR_NE_CORRESPOND,
  AUCUNE_COMMANDE_NE_CORRESPOND,
  BONNE_ZONE,
  CHAMPS_REPRIS,
  CHAUFFEUR,
  CLIENT,
  CONTINUER,
  DATE_DU_BON,
  DEPOT,
  DEPUIS_LA_COMMANDE,
  DESTINATION,
  ETAPE_COMPLETER,
  FINIR_PLUS_TARD,
  HORS_BONNE_ZONE,
  HORS_DE_LA_GRILLE,
  IL_NE_RESTE_QUE,
  IMMATRICULATION,
  PRODUIT,
  PROPOSE_PAR_DEFAUT,
  QUANTITE,
  REGIME_DOUANIER,
  REPRIS,
  RESEAU,
  SEUL_REGIME,
  STATION,
  TELEPHONE_DU_CHAUFFEUR,
  TOUT_EST_REMPLI,
  TRANSPORTEUR,
} from './textes';
import type { Brouillon } from './useBrouillon';
import { type ChampDuBon, type EchecDuBon, type RepriseDuBon, useEnregistrementDuBon } from './useEnregistrementDuBon';
import { useOptionsDesCommandes } from './useOptionsDesCommandes';
import { useSuggestionsDuTransporteur } from './useSuggestionsDuTransporteur';

interface Erreurs {
  champs: Partial<Record<ChampDuBon, string>>;
  barre: string | null;
}
const AUCUNE_ERREUR: Erreurs = { champs: {}, barre: null };
const depuisLEchec = (echec: EchecDuBon): Erreurs =>
  echec.champ === null ? { champs: {}, barre: echec.message } : { champs: { [echec.champ]: echec.message }, barre: null };

export interface ProprietesEtapeCompleter {
  brouillon: Brouillon;
  /** The ids of the orders to serve, in their order. */
  aServir: readonly string[];
}

export function EtapeCompleter({ brouillon, aServir }: ProprietesEtapeCompleter) {
  const { bon, commande, existe, numeroComplet } = brouillon;
  const naviguer = useNavigate();
  const reprise = (useLocation().state as { reprise?: RepriseDuBon } | null)?.reprise;
  const [saisie, poserSaisie] = useState<SaisieDuBon>(() => reprise?.saisie ?? saisieDepuisLeBon(bon));
  const [erreurs, poserErreurs] = useState<Erreurs>(() => (reprise ? depuisLEchec(reprise.echec) : AUCUNE_ERREUR));
  const [annulation, poserAnnulation] = useState(false);
  const { enCours, sauver } = useEnregistrementDuBon(existe ? bon.id : null, commande.id);
  const formulaire = useFormulaireAuClavier({ quitter: () => naviguer(existe ? M.bons : M.commande(commande.id)) });

  const client = useLigne<LigneClients>('clients', bon.client_id);
  const station = useLigne<LigneStationsClient>('stations_client', commande.station_id);
  const mentions = client ? mentionsClient(client, station ?? null) : { client_nom: bon.client_nom, station_nom: bon.station_nom };
  const produit = useParId(useProduits().produits).get(bon.produit_id);
  const nommeLeProduit = [{ produitId: bon.produit_id, nom: produit?.nom ?? null }];
  const { transporteurs } = useTransporteursLus();
  const suggestions = useSuggestionsDuTransporteur(saisie.transporteurId);
  const { depots } = useDepotsLus();
  const sommier = useLigne<LigneSommiers>('sommiers', bon.sommier_id);
  const optionsDesCommandes = useOptionsDesCommandes(useMemo(
    () => (aServir.includes(commande.id) ? aServir : [commande.id, ...aServir]),
    [aServir, commande.id],
  ));

  const destinationDuBon = useDestination(bon.destination_id);
  const { destinations: duDepot, pret: grilleLue } = useDestinations(saisie.depotId);
  const destination = destinationEnVigueur(destinationDuBon, saisie.depotId, grilleLue ? [...duDepot.values()] : undefined);
  const horsGrille = destination === null ? HORS_DE_LA_GRILLE.replace('{destination}', bon.destination_nom) : null;
  const tarif = destination?.tarif ?? bon.tarif_destination;
  const [bonneZone] = estBonneZone([{ tarif, perequation: bon.perequation }]);

  const litres = litresSaisis(saisie);
  const plafond = commande.reste + (existe ? bon.quantite_litres : 0);
  const { repris, aSaisir } = champsRepris(
    {
      station_nom: mentions.station_nom,
      transporteur_id: saisie.transporteurId,
      immatriculation: saisie.immatriculation,
      chauffeur_nom: saisie.chauffeur,
      chauffeur_telephone: saisie.telephone,
    },
    commande.transporteur_id !== null,
  );
  const manque = manquants(saisie, mentions.client_nom, true);
  const statut = erreurs.barre ?? (manque.length > 0 ? ilManqueStatut(manque) : aSaisir.length === 0 ? TOUT_EST_REMPLI : '');

  const changer = (champ: keyof SaisieDuBon, efface?: ChampDuBon) => (valeur: string) => {
    poserSaisie((avant) => ({ ...avant, [champ]: valeur }));
    if (efface) poserErreurs((avant) => ({ champs: { ...avant.champs, [efface]: undefined }, barre: null }));
  };
  const changerDeTransporteur = (transporteurId: string) => {
    poserSaisie((avant) => ({ ...avant, transporteurId, immatriculation: '', chauffeur: '', telephone: '' }));
    poserErreurs(AUCUNE_ERREUR);
  };

  const enregistrerLeBon = (continuer: boolean) => {
    const items = manquants(saisie, mentions.client_nom, continuer);
    if (items.length > 0) {
      const illisible = saisie.date.trim() !== '' && dateDepuisTexte(saisie.date) === null;
      return poserErreurs({ champs: illisible ? { date_bon: DATE_ILLISIBLE } : {}, barre: ilManque(items) });
    }
    if (!destination) return poserErreurs(AUCUNE_ERREUR);
    if (litres! > plafond) {
      return poserErreurs({ champs: { quantite_litres: IL_NE_RESTE_QUE.replace('{n}', formaterEntier(plafond)) }, barre: null });
    }
    poserErreurs(AUCUNE_ERREUR);
    const transporteur = transporteurs.find((t) => t.id === saisie.transporteurId);
    const ecritures = saisieBon(saisie, {
      clientNom: mentions.client_nom,
      stationNom: mentions.station_nom ?? '',
      destination,
      transporteurNom: transporteur?.nom ?? null,
      ...liensAuParc(saisie, bon, suggestions.duParc),
    });
    void sauver(saisie, ecritures, continuer).then((echec) => echec && poserErreurs(depuisLEchec(echec)));
  };
  const soumettre = (evenement: FormEvent) => {
    evenement.preventDefault();
    enregistrerLeBon(true);
  };

  return (
    <form ref={formulaire} className="etape-completer" onSubmit={soumettre} noValidate>
      <div className="etape-completer-colonnes">
        <section className="card" aria-labelledby="completer-titre">
          <div className="sh">
            <div>
              <h2 id="completer-titre">{ETAPE_COMPLETER}</h2>
              <p>
                {CHAMPS_REPRIS.replace('{n}', String(repris))}
                {aSaisir.length > 0 && A_SAISIR.replace('{liste}', enumeration(aSaisir))}
              </p>
            </div>
          </div>
          <div className="champs-du-bon">
            <Champ id="bon-commande" libelle={DEPUIS_LA_COMMANDE} large>
              <SelectRecherche
                id="bon-commande"
                options={optionsDesCommandes}
                valeur={commande.id}
                vide={AUCUNE_COMMANDE_NE_CORRESPOND}
                desactive={existe}
                onChange={(id) => id !== commande.id && naviguer(M.bonNouveauPour(id), { replace: true })}
              />
            </Champ>
            <Champ id="bon-date" libelle={DATE_DU_BON} erreur={erreurs.champs.date_bon}>
              <input id="bon-date" className="fi" data-date value={saisie.date} onChange={(e) => changer('date', 'date_bon')(e.target.value)} />
            </Champ>
            <Champ id="bon-client" libelle={CLIENT} repris>
              <input id="bon-client" className="fi" readOnly value={mentions.client_nom} />
            </Champ>
            <Champ id="bon-station" libelle={STATION} repris={mentions.station_nom !== null}>
              <input id="bon-station" className="fi" readOnly value={mentions.station_nom ?? ''} />
            </Champ>
            <Champ id="bon-destination" libelle={DESTINATION} repris aide={<Pastille ton={bonneZone ? 'ok' : 'al'}>{bonneZone ? BONNE_ZONE : HORS_BONNE_ZONE}</Pastille>}>
              <input id="bon-destination" className="fi" readOnly value={`${destination?.nom ?? bon.destination_nom} · ${formaterParLitre(tarif)}`} />
            </Champ>
            <Champ id="bon-produit" libelle={PRODUIT} repris>
              <input id="bon-produit" className="fi" readOnly value={nomDuProduit(nommeLeProduit)[0]} />
            </Champ>
            <Champ id="bon-quantite" libelle={QUANTITE} repris erreur={erreurs.champs.quantite_litres}>
              <span className="u">
                <input
                  id="bon-quantite"
                  className="fi num"
                  inputMode="numeric"
                  value={saisie.quantite}
                  onChange={(e) => changer('quantite', 'quantite_litres')(e.target.value)}
                  onBlur={() => litres !== null && changer('quantite')(formaterEntier(litres))}
                />
                <span>L</span>
              </span>
            </Champ>
            <Champ id="bon-transporteur" libelle={TRANSPORTEUR} repris={commande.transporteur_id !== null} erreur={erreurs.champs.transporteur_id}>
              <SelectRecherche
                id="bon-transporteur"
                options={transporteurs.filter((t) => t.actif !== 0 || t.id === saisie.transporteurId).map((t) => ({ valeur: t.id, libelle: t.nom }))}
                valeur={saisie.transporteurId}
                vide={AUCUN_TRANSPORTEUR_NE_CORRESPOND}
                onChange={(id) => id !== saisie.transporteurId && changerDeTransporteur(id)}
              />
            </Champ>
            <Champ id="bon-immatriculation" libelle={IMMATRICULATION} erreur={erreurs.champs.immatriculation}>
              <ChampSuggestions id="bon-immatriculation" mono valeur={saisie.immatriculation} onChange={changer('immatriculation')} suggestions={suggestions.immatriculations} />
            </Champ>
            <Champ id="bon-chauffeur" libelle={CHAUFFEUR} erreur={erreurs.champs.chauffeur_nom}>
              <ChampSuggestions
                id="bon-chauffeur"
                valeur={saisie.chauffeur}
                onChange={changer('chauffeur')}
                suggestions={suggestions.chauffeurs}
                onChoisir={(choisi) => {
                  const telephone = suggestions.telephoneDe(choisi.valeur);
                  if (telephone !== null) changer('telephone')(formaterTelephone(telephone));
                }}
              />
            </Champ>
            <Champ id="bon-telephone" libelle={TELEPHONE_DU_CHAUFFEUR} erreur={erreurs.champs.chauffeur_telephone}>
              <ChampSuggestions
                id="bon-telephone"
                inputMode="tel"
                valeur={saisie.telephone}
                onChange={changer('telephone')}
                suggestions={suggestions.telephones}
                onChoisir={(choisi) => {
                  const chauffeur = suggestions.chauffeurDe(choisi.valeur);
                  if (chauffeur !== null && saisie.chauffeur.trim() === '') changer('chauffeur')(chauffeur);
                }}
              />
            </Champ>
            <Champ id="bon-regime" libelle={REGIME_DOUANIER} aide={SEUL_REGIME}>
              <input id="bon-regime" className="fi" disabled value={RESEAU} />
            </Champ>
            <Champ id="bon-depot" libelle={DEPOT} aide={PROPOSE_PAR_DEFAUT} erreur={horsGrille} ton="al">
              <select id="bon-depot" className="fi" value={saisie.depotId} onChange={(e) => changer('depotId')(e.target.value)}>
                {depots.map((d) => (
                  <option key={d.id} value={d.id}>
                    {d.nom}
                  </option>
                ))}
              </select>
            </Champ>
          </div>
        </section>
        <ChiffresDuBonSaisi bon={bon} litres={litres ?? 0} tarif={tarif} duProduit={duProduit(nommeLeProduit)[0]!} />
      </div>
      <div className="barre-saisie">
        {existe ? (
          <button type="button" className="btn d" onClick={() => poserAnnulation(true)}>
            <Icone nom="croix" />
            {ANNULER_LE_BON_DE.replace('{numéro}', numeroComplet)}
          </button>
        ) : (
          <Link className="btn" to={M.commande(commande.id)}>
            {ABANDONNER}
          </Link>
        )}
        <button type="button" className="btn" disabled={enCours} onClick={() => enregistrerLeBon(false)}>
          {FINIR_PLUS_TARD}
        </button>
        <Touches />
        <span className={erreurs.barre ? 'help er' : 'help'} role={erreurs.barre ? 'alert' : 'status'}>
          {statut}
        </span>
        <button type="submit" className="btn p" disabled={enCours}>
          {CONTINUER}
          <Icone nom="fleche-droite" />
        </button>
      </div>
      {annulation && (
        <AnnulerLeBon
          bon={{ ...bon, numeroComplet }}
          codeSommier={sommier?.code ?? null}
          surFermeture={() => poserAnnulation(false)}
          surAnnulation={() => naviguer(M.commande(commande.id))}
        />
      )}
    </form>
  );
}

interface ProprietesChamp {
  id: string;
  libelle: string;
  /** Taken over from the order. */
  repris?: boolean;
  aide?: ReactNode;
  erreur?: string | null;
  /** The error line's tone: an error, or an alert. */
  ton?: 'er' | 'al';
  /** Across the whole card. */
  large?: boolean;
  children: ReactNode;
}

function Champ({ id, libelle, repris = false, aide, erreur, ton = 'er', large = false, children }: ProprietesChamp) {
  return (
    <div className={large ? 'f large' : 'f'}>
      <div className="etiquette">
        <label htmlFor={id}>{libelle}</label>
        {repris && <span className="repris">{REPRIS}</span>}
      </div>
      {children}
      {erreur ? (
        <div className={`help ${ton}`} role="alert">
          {erreur}
        </div>
      ) : aide ? (
        <div className="help">{aide}</div>
      ) : null}
    </div>
  );
}
