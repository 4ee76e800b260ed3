// The reprint question, opened from the card of a printed note on the issuing desk: the same form again
// with the same number, and the reprint with its reason written on the note. Esc or a click outside
// closes it with nothing written.
import { QuestionAvecMotif } from '../../socle/formulaires';
import { useActionsMarketeur } from '../gestes';

const TITRE = (numero: string) => `Réimprimer le bon de livraison ${numero} ?`;
const EXPLICATION = 'Le bon de livraison garde son numéro. La réimpression et son motif seront écrits sur sa fiche.';
const NE_PAS_REIMPRIMER = 'Ne pas réimprimer';
const REIMPRIMER = 'Réimprimer, même numéro';
const MOTIF_MANQUANT = 'Dites pourquoi le bon de livraison se réimprime.';
const IMPRIMANTE_MUETTE = "L'imprimante ne répond pas : vérifiez qu'elle est allumée et branchée à ce poste.";
const REIMPRIME = (numero: string) => `Réimprimé avec le même numéro, ${numero}.`;

export interface ProprietesReimprimerLeBon {
  bon: { id: string; numeroComplet: string };
  surFermeture: () => void;
  /** Receives the confirmation sentence once the note is reprinted; the dialog then closes. */
  surReimpression: (confirmation: string) => void;
}

export function ReimprimerLeBon({ bon, surFermeture, surReimpression }: ProprietesReimprimerLeBon) {
  const { reimprimerBon } = useActionsMarketeur();
  return (
    <QuestionAvecMotif
      id="reimprimer-le-bon"
      titre={TITRE(bon.numeroComplet)}
      explication={EXPLICATION}
      libelleGarder={NE_PAS_REIMPRIMER}
      libelleConfirmer={REIMPRIMER}
      motifManquant={MOTIF_MANQUANT}
      danger={false}
      confirmer={async (motif) => {
        await reimprimerBon(bon.id, motif);
        surReimpression(REIMPRIME(bon.numeroComplet));
      }}
      surFermeture={surFermeture}
      messageDEchec={IMPRIMANTE_MUETTE}
    />
  );
}
