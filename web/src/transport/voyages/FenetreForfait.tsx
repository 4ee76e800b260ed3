// The correction of one trip's allowance, in a dialog over its card: fuel in vouchers or in cash, the stages
// (none removed: a stage no longer wanted goes to 0 litres), the road expenses and, for a driver with a pay
// mode, his pay, with the allowance's total; the litre stays at the trip's own price. The pay is written only
// when it changed. The trip rule refuses once the trip is settled to the driver.
import { type FormEvent, useMemo, useState } from 'react';
import { SelectRecherche } from '../../design/choix/SelectRecherche';
import {
  type CarburantEn,
  entierDepuisTexte,
  formaterEntier,
  formaterFrancs,
  formaterLitres,
  formaterParLitre,
  montantFrancs,
  type VoyageVu,
} from '../../domaine';
import { Choix, messageDeLEchec, useEnregistrement, useFormulaireAuClavier } from '../../socle/formulaires';
import { Dialogue } from '../../socle/formulaires/dialogue';
import { useGarde } from '../../socle/formulaires/GardeDesSaisies';
import { useStationsCarburant } from './lectures';
import { PiedDeLaFenetre } from './PiedDeLaFenetre';
import { useActionsVoyages } from './useActionsVoyages';

const TITRE = 'Corriger le forfait du {numéro}';
const EXPLICATION = 'Le forfait de ce voyage seulement : les frais de voyage ne changent pas. Le litre à {prix}, celui du voyage.';
const EN_BONS = 'En bons carburant';
const EN_ARGENT = 'En argent';
const CARBURANT = 'Carburant';
const ETAPE = 'Étape';
const STATION = 'Station';
const A_CHOISIR = 'À choisir';
const LITRES = 'Litres';
const AU_DEPART = 'Au départ';
const AJOUTER_UNE_ETAPE = 'Ajouter une étape';
const FRAIS_DE_ROUTE = 'Frais de route';
const PRIME = 'Prime par voyage';
const FRAIS_DE_MISSION = 'Frais de mission par voyage';
const TOTAL = 'Total du forfait';
const DE_BONS = 'de bons carburant';
const DE_FRAIS_DE_ROUTE = 'de frais de route';
const FORFAIT_ILLISIBLE = 'Le forfait se compte en litres et en francs, zéro ou plus.';
const PAIE_ILLISIBLE = "La prime, les frais de mission et l'avance s'écrivent en francs, zéro ou plus.";
const ENREGISTRER = 'Enregistrer le forfait';
const PAS_ENREGISTRE = "Le forfait n'a pas pu être enregistré sur cet appareil. Réessayez.";

interface EtapeTapee {
  id: string | null;
  rang: number;
  libelle: string;
  lieu: string | null;
  station: string | null;
  litres: string;
}

/** A typed amount: empty reads as 0, else francs or litres zero or more, else null. */
const nombre = (texte: string): number | null => (texte.trim() === '' ? 0 : entierDepuisTexte(texte));

function etapesDuVoyage(voyage: VoyageVu): EtapeTapee[] {
  const etapes = [...voyage.etapes].sort((a, b) => a.rang - b.rang);
  if (etapes.length === 0) return [{ id: null, rang: 1, libelle: AU_DEPART, lieu: null, station: null, litres: String(voyage.forfait_litres) }];
  return etapes.map((e) => ({ id: e.id, rang: e.rang, libelle: e.libelle, lieu: e.lieu, station: e.station_carburant_id, litres: String(e.litres) }));
}

export function FenetreForfait({ voyage, fermer }: { voyage: VoyageVu; fermer: () => void }) {
  const { corrigerForfait } = useActionsVoyages();
  const { stations } = useStationsCarburant();
  const { enCours, enregistrer } = useEnregistrement();
  const mode = voyage.chauffeur?.mode_paie ?? null;
  const paieAvant = voyage.prime + voyage.frais_mission;
  const [depart] = useState(() => ({
    carburantEn: (voyage.carburant_en === 'argent' ? 'argent' : 'bons') as CarburantEn,
    etapes: etapesDuVoyage(voyage),
    frais: String(voyage.forfait_frais_route),
    paie: String(paieAvant),
  }));
  const [carburantEn, poserCarburantEn] = useState<CarburantEn>(depart.carburantEn);
  const [etapes, poserEtapes] = useState(depart.etapes);
  const [frais, poserFrais] = useState(depart.frais);
  const [paie, poserPaie] = useState(depart.paie);
  const [erreur, poserErreur] = useState<string | null>(null);
  const garde = useGarde();
  const change =
    carburantEn !== depart.carburantEn || frais !== depart.frais || paie !== depart.paie || JSON.stringify(etapes) !== JSON.stringify(depart.etapes);
  const fermerEnDemandant = () => (change ? garde.demanderAvantDeQuitter(fermer) : fermer());
  const formulaire = useFormulaireAuClavier({ quitter: fermer, curseur: false });
  const litres = etapes.reduce((somme, e) => somme + (nombre(e.litres) ?? 0), 0);
  const fraisLus = nombre(frais) ?? 0;
  const total = useMemo(
    () =>
      `${formaterLitres(litres)} ${carburantEn === 'argent' ? EN_ARGENT.toLowerCase() : DE_BONS} et ${formaterEntier(fraisLus)} ${DE_FRAIS_DE_ROUTE}`,
    [litres, carburantEn, fraisLus],
  );
  const montant = useMemo(() => formaterFrancs(montantFrancs(litres, voyage.forfait_prix_litre) + fraisLus), [litres, voyage.forfait_prix_litre, fraisLus]);
  const changerEtape = (rang: number, champs: Partial<EtapeTapee>) => poserEtapes((avant) => avant.map((e) => (e.rang === rang ? { ...e, ...champs } : e)));

  const enregistrerLeForfait = (evenement: FormEvent) => {
    evenement.preventDefault();
    const litresLus = etapes.map((e) => nombre(e.litres));
    const fraisRoute = nombre(frais);
    const paieLue = mode ? nombre(paie) : paieAvant;
    if (litresLus.some((l) => l === null) || fraisRoute === null) return poserErreur(FORFAIT_ILLISIBLE);
    if (paieLue === null) return poserErreur(PAIE_ILLISIBLE);
    poserErreur(null);
    const salaire = mode === 'salaire';
    const paieChangee = mode !== null && paieLue !== paieAvant;
    void enregistrer(async () => {
      try {
        await corrigerForfait(
          voyage.id,
          {
            litres: litresLus.reduce<number>((somme, l) => somme + (l ?? 0), 0),
            prixLitre: voyage.forfait_prix_litre,
            fraisRoute,
            carburantEn,
            etapes: etapes.map((e, i) => ({
              id: e.id,
              rang: e.rang,
              libelle: e.libelle.trim() || AU_DEPART,
              lieu: e.lieu,
              station_carburant_id: e.station,
              litres: litresLus[i] ?? 0,
            })),
          },
          voyage.etapes,
          paieChangee ? (salaire ? 0 : paieLue) : undefined,
          paieChangee ? (salaire ? paieLue : 0) : undefined,
        );
      } catch (echec) {
        poserErreur(messageDeLEchec(echec, PAS_ENREGISTRE));
        return;
      }
      fermer();
    });
  };

  return (
    <Dialogue
      id="forfait"
      titre={TITRE.replace('{numéro}', voyage.numero_bon)}
      explication={EXPLICATION.replace('{prix}', formaterParLitre(voyage.forfait_prix_litre))}
      surFermeture={fermerEnDemandant}
    >
      <form ref={formulaire} onSubmit={enregistrerLeForfait} noValidate>
        <Choix<CarburantEn>
          id="forfait-carburant"
          libelle={CARBURANT}
          options={[
            { valeur: 'bons', libelle: EN_BONS },
            { valeur: 'argent', libelle: EN_ARGENT },
          ]}
          valeur={carburantEn}
          surChange={poserCarburantEn}
        />
        {etapes.map((e) => (
          <div key={e.rang} className="champs-de-la-fenetre" role="group" aria-label={`${ETAPE} ${e.rang}`}>
            <div className="f">
              <label htmlFor={`forfait-etape-${e.rang}`}>{ETAPE}</label>
              <input id={`forfait-etape-${e.rang}`} className="fi" value={e.libelle} onChange={(ev) => changerEtape(e.rang, { libelle: ev.target.value })} />
            </div>
            {carburantEn === 'bons' && (
              <div className="f">
                <label htmlFor={`forfait-station-${e.rang}`}>{STATION}</label>
                <SelectRecherche
                  id={`forfait-station-${e.rang}`}
                  placeholder={A_CHOISIR}
                  options={stations.map((s) => ({ valeur: s.id, libelle: s.nom, detail: s.localite ?? undefined }))}
                  valeur={e.station}
                  onChange={(v) => changerEtape(e.rang, { station: v })}
                />
              </div>
            )}
            <div className="f">
              <label htmlFor={`forfait-litres-${e.rang}`}>{LITRES}</label>
              <input
                id={`forfait-litres-${e.rang}`}
                className="fi num"
                inputMode="numeric"
                value={e.litres}
                onChange={(ev) => changerEtape(e.rang, { litres: ev.target.value })}
              />
            </div>
          </div>
        ))}
        <button
          type="button"
          className="btn sm ajouter-une-etape"
          onClick={() =>
            poserEtapes((avant) => [...avant, { id: null, rang: Math.max(0, ...avant.map((e) => e.rang)) + 1, libelle: '', lieu: null, station: null, litres: '0' }])
          }
        >
          {AJOUTER_UNE_ETAPE}
        </button>
        <div className="champs-de-la-fenetre">
          <div className="f">
            <label htmlFor="forfait-frais-route">{FRAIS_DE_ROUTE}</label>
            <div className="u">
              <input id="forfait-frais-route" className="fi num" inputMode="numeric" value={frais} onChange={(e) => poserFrais(e.target.value)} />
              <span>GNF</span>
            </div>
          </div>
          {mode && (
            <div className="f">
              <label htmlFor="forfait-paie">{mode === 'salaire' ? FRAIS_DE_MISSION : PRIME}</label>
              <div className="u">
                <input id="forfait-paie" className="fi num" inputMode="numeric" value={paie} onChange={(e) => poserPaie(e.target.value)} />
                <span>GNF</span>
              </div>
            </div>
          )}
        </div>
        <PiedDeLaFenetre ligne={{ libelle: TOTAL, detail: total, montant }} erreur={erreur} fermer={fermerEnDemandant} enregistrer={ENREGISTRER} enCours={enCours} />
      </form>
    </Dialogue>
  );
}
