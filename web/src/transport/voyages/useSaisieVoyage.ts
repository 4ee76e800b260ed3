// The entry of a new trip: the paper note, truck and driver as typed, the choices that fill others (the
// depot, the destination, the usual driver), the allowance typed for one destination and the pay for one
// destination and driver (another destination or driver starts again from its proposal), what the
// domain checks and says of it, and the save, one at a time.
import { useMemo, useRef, useState } from 'react';
import {
  type CamionVu,
  type CarburantEn,
  chiffresDuNouveauVoyage,
  type ChiffresDuNouveauVoyage,
  type EtapeSaisie,
  entierDepuisTexte,
  type ForfaitPropose,
  formaterDate,
  formaterEntier,
  type FraisAu,
  type LigneChauffeurs,
  type LigneEtapesVoyage,
  type LigneReglagesTransport,
  type LigneVoyages,
  type ModePaie,
  type NouveauVoyageSaisi,
  problemesDuNouveauVoyage,
  type SaisieVoyage,
  type VoyagesDuNouveauVoyage,
} from '../../domaine';
import { dateDepuisTexte, useEnregistrement } from '../../socle/formulaires';
import { echecDeLEnregistrement, type RefusSousUnChamp } from '../../socle/formulaires/echec';
import { aujourdhui } from '../../socle/horloge';
import type { Forfaits, ReferentielsDuBon } from './lectures';
import { AU_DEPART, PAS_ENREGISTRE } from './textesDuNouveauVoyage';
import { useActionsVoyages } from './useActionsVoyages';

/** The columns a refusal is shown under: the fields of the form. */
const CHAMPS_DU_FORMULAIRE = [
  'marketeur_client_id', 'numero_bon', 'date_bon', 'station_id', 'destination_id', 'depot_id', 'produit_id', 'litres_bon',
  'camion_id', 'chauffeur_id', 'depart_prevu_le', 'forfait_litres', 'forfait_frais_route', 'prime', 'frais_mission', 'avance',
];
/** The delay of the papers' alert without settings. */
const DELAI_DES_PAPIERS = 30;

export interface EtapeTapee {
  rang: number;
  libelle: string;
  lieu: string | null;
  station_carburant_id: string | null;
  litres: string;
}

/** The allowance as typed, for the destination it belongs to. */
export interface ForfaitTape {
  destinationId: string;
  carburantEn: CarburantEn;
  fraisRoute: string;
  etapes: EtapeTapee[];
}

/** What the form holds ('' for none). */
export interface ValeurVoyage {
  marketeurId: string;
  numero: string;
  dateBon: string;
  stationId: string;
  destinationId: string;
  produitId: string;
  quantite: string;
  depotId: string;
  camionId: string;
  chauffeurId: string;
  departPrevu: string;
  forfait: ForfaitTape | null;
  /** The pay as typed, for the destination and driver of `cle`. */
  paie: { cle: string; texte: string } | null;
  avance: string;
}

export interface ListesDuVoyage {
  referentiels: ReferentielsDuBon;
  forfaits: Forfaits;
  camions: CamionVu[];
  chauffeurs: LigneChauffeurs[];
  reglages: LigneReglagesTransport | null;
  voyages: VoyagesDuNouveauVoyage;
}

const clePaie = (destinationId: string, chauffeurId: string) => `${destinationId}:${chauffeurId}`;
/** The one stage of an allowance that has none. */
const etapeDuDepart = (litres: number): EtapeTapee => ({ rang: 1, libelle: AU_DEPART, lieu: null, station_carburant_id: null, litres: formaterEntier(litres) });

function forfaitDepuisLaProposition(destinationId: string, propose: ForfaitPropose): ForfaitTape {
  const etapes = propose.etapes.map((e) => ({
    rang: e.rang,
    libelle: e.libelle,
    lieu: e.lieu,
    station_carburant_id: e.station_carburant_id ?? null,
    litres: formaterEntier(e.litres),
  }));
  return {
    destinationId,
    carburantEn: propose.carburantEn,
    fraisRoute: formaterEntier(propose.fraisRoute),
    etapes: etapes.length > 0 ? etapes : [etapeDuDepart(0)],
  };
}

/**
 * The starting values: a refused trip being corrected (with its stages), else the head of the run joined,
 * else the single active marketer; the planned departure today unless the head or the refused trip says.
 */
export function valeurDeDepart(
  listes: ListesDuVoyage,
  refuse: Partial<LigneVoyages> | null,
  etapesRefusees: Partial<LigneEtapesVoyage>[],
): ValeurVoyage {
  const { tete } = listes.voyages;
  const { marketeurs } = listes.referentiels;
  const v: Partial<LigneVoyages> = refuse ?? tete ?? { marketeur_client_id: marketeurs.length === 1 ? marketeurs[0]!.id : '' };
  const depart = v.depart_prevu_le ?? (refuse ? null : aujourdhui());
  const valeur: ValeurVoyage = {
    marketeurId: v.marketeur_client_id ?? '',
    numero: refuse?.numero_bon ?? '',
    dateBon: refuse?.date_bon ? formaterDate(refuse.date_bon) : '',
    stationId: refuse?.station_id ?? '',
    destinationId: refuse?.destination_id ?? '',
    produitId: v.produit_id ?? '',
    quantite: refuse?.litres_bon != null ? formaterEntier(refuse.litres_bon) : '',
    depotId: v.depot_id ?? '',
    camionId: v.camion_id ?? '',
    chauffeurId: v.chauffeur_id ?? '',
    departPrevu: depart ? formaterDate(depart) : '',
    forfait: null,
    paie: null,
    avance: formaterEntier(refuse?.avance ?? 0),
  };
  if (refuse?.destination_id) {
    if (refuse.frais_au !== 'frais_reels') {
      valeur.forfait = {
        destinationId: refuse.destination_id,
        carburantEn: refuse.carburant_en === 'argent' ? 'argent' : 'bons',
        fraisRoute: formaterEntier(refuse.forfait_frais_route ?? 0),
        etapes:
          etapesRefusees.length > 0
            ? [...etapesRefusees]
                .sort((a, b) => (a.rang ?? 0) - (b.rang ?? 0))
                .map((e, i) => ({
                  rang: e.rang ?? i + 1,
                  libelle: e.libelle ?? '',
                  lieu: e.lieu ?? null,
                  station_carburant_id: e.station_carburant_id ?? null,
                  litres: formaterEntier(e.litres ?? 0),
                }))
            : [etapeDuDepart(refuse.forfait_litres ?? 0)],
      };
    }
    // The trip keeps its pay in one of the two columns, the other at 0.
    valeur.paie = { cle: clePaie(refuse.destination_id, refuse.chauffeur_id ?? ''), texte: formaterEntier(refuse.prime || refuse.frais_mission || 0) };
  }
  return valeur;
}

export interface SaisieDuVoyage {
  valeur: ValeurVoyage;
  /** The depot and destination the deductions give. */
  depotId: string;
  destinationId: string;
  /** The allowance shown: the one typed for this destination, else its proposal; null without destination. */
  forfait: ForfaitTape | null;
  propose: ForfaitPropose | null;
  paie: string;
  fraisAu: FraisAu;
  modePaie: ModePaie | null;
  chiffres: ChiffresDuNouveauVoyage;
  messages: Partial<Record<string, string>>;
  erreurGenerale: string | null;
  enCours: boolean;
  changer(champs: Partial<ValeurVoyage>): void;
  choisirMarketeur(id: string): void;
  choisirStation(id: string): void;
  choisirDepot(id: string): void;
  choisirCamion(id: string): void;
  changerForfait(changement: (forfait: ForfaitTape) => ForfaitTape): void;
  changerPaie(texte: string): void;
  /**
   * Checks every field, then asks `confirmer` when the truck has an expired paper (a false answer stops);
   * saves, then `apres` with the new trip's id and litres.
   */
  enregistrer(confirmer: () => Promise<boolean>, apres: (id: string, numero: string, litres: number) => Promise<void>): void;
}

export function useSaisieVoyage(depart: ValeurVoyage, listes: ListesDuVoyage): SaisieDuVoyage {
  const { creerVoyage } = useActionsVoyages();
  const { enCours, enregistrer } = useEnregistrement();
  const [valeur, poserValeur] = useState(depart);
  const [tente, poserTente] = useState(false);
  const [refus, poserRefus] = useState<RefusSousUnChamp | null>(null);
  const [erreurGenerale, poserErreurGenerale] = useState<string | null>(null);
  const { referentiels, forfaits, camions, chauffeurs, reglages, voyages } = listes;
  const tete = voyages.tete;

  const station = referentiels.stations.find((s) => s.id === valeur.stationId);
  const destinationDeLaStation = referentiels.destinations.find((d) => d.id === station?.destination_id);
  const marketeur = referentiels.marketeurs.find((m) => m.id === valeur.marketeurId);
  const depotId = valeur.depotId || destinationDeLaStation?.depot_id || marketeur?.depot_id || '';
  const destinationId =
    valeur.destinationId || (destinationDeLaStation && destinationDeLaStation.depot_id === depotId ? destinationDeLaStation.id : '');
  const destination = referentiels.destinations.find((d) => d.id === destinationId) ?? null;
  const propose = destinationId ? forfaits.pour(destinationId) : null;
  const forfait =
    valeur.forfait?.destinationId === destinationId ? valeur.forfait : propose ? forfaitDepuisLaProposition(destinationId, propose) : null;
  const chauffeur = chauffeurs.find((c) => c.id === valeur.chauffeurId);
  const modePaie = chauffeur?.mode_paie === 'prime' || chauffeur?.mode_paie === 'salaire' ? chauffeur.mode_paie : null;
  const cle = clePaie(destinationId, valeur.chauffeurId);
  const paieProposee = propose && modePaie ? (modePaie === 'prime' ? propose.prime : propose.fraisMission) : 0;
  const paie = valeur.paie?.cle === cle ? valeur.paie.texte : formaterEntier(paieProposee);
  const fraisAu: FraisAu = reglages?.frais_au === 'frais_reels' ? 'frais_reels' : 'forfait';
  const camion = camions.find((c) => c.id === valeur.camionId) ?? null;
  const produit = referentiels.produits.find((p) => p.id === valeur.produitId);

  const saisie: NouveauVoyageSaisi = {
    marketeur_client_id: valeur.marketeurId,
    numero_bon: valeur.numero,
    date_bon: valeur.dateBon,
    station_id: valeur.stationId,
    destination_id: destinationId,
    produit_id: valeur.produitId,
    litres_bon: valeur.quantite,
    depot_id: depotId,
    depart_prevu_le: valeur.departPrevu,
    camion_id: valeur.camionId,
    chauffeur_id: valeur.chauffeurId,
    frais_au: fraisAu,
    carburant_en: forfait?.carburantEn ?? 'bons',
    etapes: forfait?.etapes.map((e) => e.litres) ?? [],
    frais_route: forfait?.fraisRoute ?? '0',
    mode_paie: modePaie,
    paie,
    avance: valeur.avance,
  };
  const cleDeLaSaisie = JSON.stringify(saisie);
  const problemes = useMemo(() => problemesDuNouveauVoyage(saisie), [cleDeLaSaisie]);
  const chiffres = useMemo(
    () =>
      chiffresDuNouveauVoyage(saisie, {
        destination: destination ? { nom: destination.nom, tarif: destination.tarif } : null,
        produit: produit?.nom ?? null,
        camion: camion ? { immatriculation: camion.immatriculation, capacite_litres: camion.capacite_litres, papiers: camion.papiers } : null,
        forfait: propose ? { regle: propose.regle, unique: propose.unique } : null,
        prixLitre: forfaits.prixLitreBons,
        aujourdhui: aujourdhui(),
        delaiPapiers: reglages?.alerte_papier_jours ?? DELAI_DES_PAPIERS,
      }),
    [cleDeLaSaisie, destination, produit, camion, propose, forfaits.prixLitreBons, reglages],
  );

  const messages: Partial<Record<string, string>> = tente ? { ...problemes } : {};
  if (refus) messages[refus.champ] = refus.raison;

  const courante = useRef({ saisie, forfait, chiffres, destination });
  courante.current = { saisie, forfait, chiffres, destination };

  /** Any change clears the last save's refusal and failure. */
  const changerPar = (suite: (avant: ValeurVoyage) => ValeurVoyage) => {
    poserRefus(null);
    poserErreurGenerale(null);
    poserValeur(suite);
  };

  const enregistrerLeVoyage: SaisieDuVoyage['enregistrer'] = (confirmer, apres) =>
    void enregistrer(async () => {
      poserTente(true);
      poserRefus(null);
      poserErreurGenerale(null);
      const { saisie: s, forfait: f, chiffres: c, destination: d } = courante.current;
      if (Object.keys(problemesDuNouveauVoyage(s)).length > 0 || !d || c.litres === null) return;
      if (c.question !== null && !(await confirmer())) return;
      const lue = (texte: string) => entierDepuisTexte(texte) ?? 0;
      const etapes: EtapeSaisie[] =
        fraisAu === 'forfait' && f
          ? f.etapes.map((e) => ({
              rang: e.rang,
              libelle: e.libelle.trim() || AU_DEPART,
              lieu: e.lieu,
              station_carburant_id: e.station_carburant_id,
              litres: lue(e.litres),
            }))
          : [];
      const nouveau: SaisieVoyage = {
        marketeur_client_id: s.marketeur_client_id,
        numero_bon: s.numero_bon.trim(),
        date_bon: dateDepuisTexte(s.date_bon)!,
        station_id: s.station_id,
        destination_id: s.destination_id,
        depot_id: s.depot_id,
        produit_id: s.produit_id,
        litres_bon: c.litres,
        camion_id: s.camion_id,
        chauffeur_id: s.chauffeur_id,
        depart_prevu_le: s.depart_prevu_le.trim() ? dateDepuisTexte(s.depart_prevu_le) : null,
        trajet_id: tete?.id ?? null,
        tarif_destination: d.tarif,
        forfait: {
          litres: c.litresDuForfait,
          prixLitre: forfaits.prixLitreBons,
          fraisRoute: fraisAu === 'forfait' ? lue(s.frais_route) : 0,
          carburantEn: fraisAu === 'forfait' ? s.carburant_en : 'bons',
          etapes,
        },
        paie: {
          prime: s.mode_paie === 'prime' ? lue(s.paie) : 0,
          fraisMission: s.mode_paie === 'salaire' ? lue(s.paie) : 0,
          fraisAu,
          avance: fraisAu === 'frais_reels' ? lue(s.avance) : 0,
        },
      };
      let id: string;
      try {
        id = await creerVoyage(nouveau);
      } catch (echec) {
        const { refus: sousUnChamp, generale } = echecDeLEnregistrement(echec, CHAMPS_DU_FORMULAIRE, PAS_ENREGISTRE);
        poserRefus(sousUnChamp);
        poserErreurGenerale(generale);
        return;
      }
      await apres(id, nouveau.numero_bon, nouveau.litres_bon);
    });

  return {
    valeur,
    depotId,
    destinationId,
    forfait,
    propose,
    paie,
    fraisAu,
    modePaie,
    chiffres,
    messages,
    erreurGenerale,
    enCours,
    changer: (champs) => changerPar((avant) => ({ ...avant, ...champs })),
    choisirMarketeur: (id) =>
      changerPar((avant) => (id === avant.marketeurId ? avant : { ...avant, marketeurId: id, stationId: '', depotId: '', destinationId: '' })),
    choisirStation: (id) =>
      changerPar((avant) => (id === avant.stationId ? avant : { ...avant, stationId: id, depotId: tete?.depot_id ?? '', destinationId: '' })),
    choisirDepot: (id) => changerPar((avant) => (id === avant.depotId ? avant : { ...avant, depotId: id, destinationId: '' })),
    choisirCamion: (id) =>
      changerPar((avant) => {
        const habituel = camions.find((c) => c.id === id)?.chauffeur_habituel_id;
        const libre = habituel && !voyages.chauffeursEnRoute[habituel] && chauffeurs.some((c) => c.id === habituel);
        return { ...avant, camionId: id, chauffeurId: libre ? habituel : avant.chauffeurId };
      }),
    changerForfait: (changement) => {
      if (forfait) changerPar((avant) => ({ ...avant, forfait: changement(forfait) }));
    },
    changerPaie: (texte) => changerPar((avant) => ({ ...avant, paie: { cle, texte } })),
    enregistrer: enregistrerLeVoyage,
  };
}
