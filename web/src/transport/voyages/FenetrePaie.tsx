// The actual costs of one trip, in a dialog over its card: what the driver spent once he has left, the
// advance he was handed and his pay, with what the spending leaves to return or to retain in his statement.
// Saving writes the pay and the advance when they changed (not on a trip settled to the driver), then the
// spending when typed and changed: two lots one after the other, a refusal of the second leaving the first
// written. An emptied spending writes nothing.
import { type FormEvent, useMemo, useState } from 'react';
import { ecartAvecLAvance, entierDepuisTexte, formaterEntier, type VoyageVu } from '../../domaine';
import { messageDeLEchec, useEnregistrement, useFormulaireAuClavier } from '../../socle/formulaires';
import { Dialogue } from '../../socle/formulaires/dialogue';
import { useGarde } from '../../socle/formulaires/GardeDesSaisies';
import { PiedDeLaFenetre } from './PiedDeLaFenetre';
import { useActionsVoyages } from './useActionsVoyages';

const TITRE = 'Les frais réels du {numéro}';
const EXPLICATION = "Ce que le chauffeur a dépensé pour la route ; l'écart avec l'avance se règle dans son décompte.";
const FRAIS_REELS = 'Frais réels';
const AU_RETOUR = 'au retour';
const AVANCE = 'Avance remise au chauffeur';
const PRIME = 'Prime par voyage';
const FRAIS_DE_MISSION = 'Frais de mission par voyage';
const REGLE = 'Ce voyage est réglé au chauffeur : sa prime, ses frais de mission et son avance ne changent plus.';
const ILLISIBLE = "La prime, les frais de mission, l'avance et les frais réels s'écrivent en francs, zéro ou plus.";
const ENREGISTRER = 'Enregistrer les frais';
const PAS_ENREGISTRES = "Les frais n'ont pas pu être enregistrés sur cet appareil. Réessayez.";

/** A typed amount: empty reads as `vide`, else francs zero or more, else null. */
const francs = (texte: string, vide: number | null): number | null => (texte.trim() === '' ? vide : entierDepuisTexte(texte));

export function FenetrePaie({ voyage, regle, fermer }: { voyage: VoyageVu; regle: boolean; fermer: () => void }) {
  const { corrigerPaie, saisirFraisReels } = useActionsVoyages();
  const { enCours, enregistrer } = useEnregistrement();
  const mode = voyage.chauffeur?.mode_paie ?? null;
  const parti = voyage.etape !== 'a_charger';
  const paieAvant = voyage.prime + voyage.frais_mission;
  const [depart] = useState(() => ({
    depense: voyage.frais_reels === null ? '' : formaterEntier(voyage.frais_reels),
    avance: formaterEntier(voyage.avance),
    paie: formaterEntier(paieAvant),
  }));
  const [depense, poserDepense] = useState(depart.depense);
  const [avance, poserAvance] = useState(depart.avance);
  const [paie, poserPaie] = useState(depart.paie);
  const [erreur, poserErreur] = useState<string | null>(null);
  const garde = useGarde();
  const change = depense !== depart.depense || avance !== depart.avance || paie !== depart.paie;
  const fermerEnDemandant = () => (change ? garde.demanderAvantDeQuitter(fermer) : fermer());
  const formulaire = useFormulaireAuClavier({ quitter: fermer, curseur: false });
  const depenseLue = francs(depense, null);
  const avanceLue = francs(avance, 0);
  const ecart = useMemo(
    () => (depenseLue !== null && avanceLue !== null ? ecartAvecLAvance(depenseLue, avanceLue) : null),
    [depenseLue, avanceLue],
  );

  const enregistrerLesFrais = (evenement: FormEvent) => {
    evenement.preventDefault();
    const paieLue = mode ? francs(paie, 0) : paieAvant;
    if (paieLue === null || avanceLue === null || (depense.trim() !== '' && depenseLue === null)) return poserErreur(ILLISIBLE);
    poserErreur(null);
    void enregistrer(async () => {
      try {
        if (!regle && (paieLue !== paieAvant || avanceLue !== voyage.avance)) {
          const salaire = mode === 'salaire';
          await corrigerPaie(
            voyage.id,
            mode ? (salaire ? 0 : paieLue) : voyage.prime,
            mode ? (salaire ? paieLue : 0) : voyage.frais_mission,
            avanceLue,
          );
        }
        if (parti && depenseLue !== null && depenseLue !== voyage.frais_reels) await saisirFraisReels(voyage.id, depenseLue);
      } catch (echec) {
        poserErreur(messageDeLEchec(echec, PAS_ENREGISTRES));
        return;
      }
      fermer();
    });
  };

  const champ = (id: string, libelle: string, valeur: string, poser: (v: string) => void, options: { placeholder?: string; fige?: boolean } = {}) => (
    <div className="f">
      <label htmlFor={id}>{libelle}</label>
      <div className="u">
        <input
          id={id}
          className="fi num"
          inputMode="numeric"
          placeholder={options.placeholder}
          value={valeur}
          readOnly={options.fige}
          aria-disabled={options.fige || undefined}
          aria-describedby={options.fige ? 'paie-reglee' : undefined}
          onChange={(e) => poser(e.target.value)}
        />
        <span>GNF</span>
      </div>
    </div>
  );

  return (
    <Dialogue id="paie" titre={TITRE.replace('{numéro}', voyage.numero_bon)} explication={EXPLICATION} surFermeture={fermerEnDemandant}>
      <form ref={formulaire} onSubmit={enregistrerLesFrais} noValidate>
        <div className="champs-de-la-fenetre">
          {parti && champ('paie-frais-reels', FRAIS_REELS, depense, poserDepense, { placeholder: AU_RETOUR })}
          {champ('paie-avance', AVANCE, avance, poserAvance, { fige: regle })}
          {mode && champ('paie-paie', mode === 'salaire' ? FRAIS_DE_MISSION : PRIME, paie, poserPaie, { fige: regle })}
        </div>
        {regle && (
          <p className="help" id="paie-reglee">
            {REGLE}
          </p>
        )}
        <PiedDeLaFenetre ligne={ecart} erreur={erreur} fermer={fermerEnDemandant} enregistrer={ENREGISTRER} enCours={enCours} />
      </form>
    </Dialogue>
  );
}
