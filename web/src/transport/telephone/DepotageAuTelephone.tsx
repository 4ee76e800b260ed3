// The unloading typed on the phone's trip card: the quantity unloaded (digits only, shown grouped), the
// shortage and the counter-full the domain says as it is typed, the two boxes, and "Noter le dépotage" in the
// card's foot. A refusal shows under the field it names, else in a red note; the sentence of the recorded
// unloading goes back to the card.
import { type FormEvent, useMemo, useState } from 'react';
import { Note } from '../../design';
import {
  chiffresDuTexte,
  type ChiffreDuVoyage,
  depotageEnregistreAuTelephone,
  entierDepuisTexte,
  formaterEntier,
  saisieDuDepotageAuTelephone,
  type VoyageVu,
} from '../../domaine';
import { PiedTelephone } from '../../socle/coques';
import { Champ } from '../../socle/formulaires/champs';
import { echecDeLEnregistrement } from '../../socle/formulaires/echec';
import { aujourdhui } from '../../socle/horloge';
import {
  BON_SIGNE_PAR_LE_GERANT,
  CONTRE_PLEIN_DU_CHAUFFEUR,
  CONTRE_PLEIN_ILLISIBLE,
  MANQUANT,
  NOTER_LE_DEPOTAGE,
  QUANTITE_DEPOTEE,
  QUANTITE_DEPOTEE_ILLISIBLE,
  REGLE_SUR_PLACE,
} from '../voyages/textesDeLaFicheVoyage';
import { useActionsVoyages } from '../voyages/useActionsVoyages';

export const PAS_ENREGISTRE = "Ce changement n'a pas pu être enregistré sur ce téléphone. Réessayez.";
const LE_DEPOTAGE = 'Le dépotage';
const PAS_CONNU = '—';
const FORMULAIRE = 'depotage-au-telephone';
const CHAMPS = ['depote_litres', 'contre_plein_litres'] as const;
type Erreurs = Partial<Record<(typeof CHAMPS)[number], string>>;

/** A card's figures, each a label and its value. */
export function ChiffresDuVoyage({ chiffres }: { chiffres: readonly ChiffreDuVoyage[] }) {
  return chiffres.map((c, rang) => (
    <div key={c.libelle} className={rang === chiffres.length - 1 ? 'row last' : 'row'}>
      <span>{c.libelle}</span>
      <strong className={c.ton ? `n chiffre-${c.ton}` : 'n'}>{c.valeur}</strong>
    </div>
  ));
}

/** Digits only, grouped by thousands; empty when none. */
function litresTapes(texte: string): string {
  const chiffres = chiffresDuTexte(texte);
  const n = chiffres === '' ? null : entierDepuisTexte(chiffres);
  return n === null ? '' : formaterEntier(n);
}
const lus = (texte: string): number | null => (texte === '' ? null : entierDepuisTexte(chiffresDuTexte(texte)));

export interface ProprietesDepotage {
  voyage: VoyageVu;
  enCours: boolean;
  enregistrer: <T>(faire: () => Promise<T> | T) => Promise<T | undefined>;
  surEnregistre: (phrase: string) => void;
}

export function DepotageAuTelephone({ voyage, enCours, enregistrer, surEnregistre }: ProprietesDepotage) {
  const actions = useActionsVoyages();
  const [depote, poserDepote] = useState('');
  /** Null while not typed: the shortage. */
  const [contrePlein, poserContrePlein] = useState<string | null>(null);
  const [regleSurPlace, poserRegleSurPlace] = useState(false);
  const [bonSigne, poserBonSigne] = useState(false);
  const [erreurs, poserErreurs] = useState<Erreurs>({});
  const [generale, poserGenerale] = useState<string | null>(null);
  const tape = contrePlein === null ? null : lus(contrePlein);
  const dit = useMemo(
    () => saisieDuDepotageAuTelephone(voyage, { depote: lus(depote), contrePlein: tape, regleSurPlace }),
    [voyage, depote, tape, regleSurPlace],
  );
  const contrePleinMontre = contrePlein ?? (dit.contrePlein === null ? '' : formaterEntier(dit.contrePlein));

  const soumettre = (evenement: FormEvent) => {
    evenement.preventDefault();
    void enregistrer(async () => {
      const litres = lus(depote);
      const retenu = lus(contrePleinMontre);
      if (litres === null || retenu === null) {
        poserErreurs(litres === null ? { depote_litres: QUANTITE_DEPOTEE_ILLISIBLE } : { contre_plein_litres: CONTRE_PLEIN_ILLISIBLE });
        poserGenerale(null);
        return;
      }
      const saisie = {
        depote_litres: litres,
        depote_le: aujourdhui(),
        contre_plein_litres: retenu,
        contre_plein_regle_sur_place: dit.regleSurPlace && regleSurPlace && retenu > 0,
        bon_signe: bonSigne,
      };
      try {
        await actions.enregistrerDepotage(voyage.id, saisie);
      } catch (echec) {
        const { refus, generale: phrase } = echecDeLEnregistrement(echec, CHAMPS, PAS_ENREGISTRE);
        poserErreurs(refus ? { [refus.champ]: refus.raison } : {});
        poserGenerale(phrase);
        return;
      }
      poserErreurs({});
      poserGenerale(null);
      surEnregistre(depotageEnregistreAuTelephone(voyage, saisie));
    });
  };

  return (
    <section className="card carte-du-voyage" aria-labelledby={`${FORMULAIRE}-titre`}>
      <h2 id={`${FORMULAIRE}-titre`}>{LE_DEPOTAGE}</h2>
      <form id={FORMULAIRE} onSubmit={soumettre} noValidate>
        <Champ id="depote_litres" libelle={QUANTITE_DEPOTEE} erreur={erreurs.depote_litres}>
          <div className="champ-unite">
            <input id="depote_litres" className={erreurs.depote_litres ? 'fi num err' : 'fi num'} inputMode="numeric" autoComplete="off"
              value={depote} onChange={(e) => poserDepote(litresTapes(e.target.value))} aria-invalid={erreurs.depote_litres ? true : undefined} />
            <span>L</span>
          </div>
        </Champ>
        <div className="row">
          <span>{MANQUANT}</span>
          {dit.manquant ? <strong className={`n chiffre-${dit.manquant.ton}`}>{dit.manquant.texte}</strong> : <strong>{PAS_CONNU}</strong>}
        </div>
        <Champ id="contre_plein_litres" libelle={CONTRE_PLEIN_DU_CHAUFFEUR} erreur={erreurs.contre_plein_litres} aide={dit.retenus ?? undefined}>
          <div className="champ-unite">
            <input id="contre_plein_litres" className={erreurs.contre_plein_litres ? 'fi num err' : 'fi num'} inputMode="numeric"
              autoComplete="off" value={contrePleinMontre} onChange={(e) => poserContrePlein(litresTapes(e.target.value))}
              aria-invalid={erreurs.contre_plein_litres ? true : undefined} />
            <span>L</span>
          </div>
        </Champ>
        {dit.dePlus && (
          <Note ton="al" icone="attention">
            {dit.dePlus}
          </Note>
        )}
        {dit.regleSurPlace && (
          <label className="chk">
            <input type="checkbox" checked={regleSurPlace} onChange={(e) => poserRegleSurPlace(e.target.checked)} />
            {REGLE_SUR_PLACE}
          </label>
        )}
        <label className="chk">
          <input type="checkbox" checked={bonSigne} onChange={(e) => poserBonSigne(e.target.checked)} />
          {BON_SIGNE_PAR_LE_GERANT}
        </label>
        {generale && (
          <Note ton="er" icone="attention" alerte>
            {generale}
          </Note>
        )}
      </form>
      <PiedTelephone>
        <button type="submit" form={FORMULAIRE} className="btn big" disabled={enCours}>
          {NOTER_LE_DEPOTAGE}
        </button>
      </PiedTelephone>
    </section>
  );
}
