// While no step of a printed note is ticked: the print confirmed with its sheets and time, the litres its
// order still has to deliver, and the reprint's sentence and gesture.
import type { ReactNode } from 'react';
import { Lien, Note } from '../../design';
import { type BonVu, type CommandeVue, formaterHeure, formaterJourMois, formaterLitres, jourDeLInstant, numeroDeCommande } from '../../domaine';
import { M } from '../adresses';
import { BON_IMPRIME, DETAIL_DE_L_IMPRESSION, RESTE_A_LIVRER } from './textes';

export interface ProprietesConfirmationDImpression {
  bon: BonVu;
  /** The print's instant. */
  imprimeLe: string;
  exemplaires: number;
  commande: CommandeVue | null;
  /** The sentence after a reprint. */
  reimprime: string | null;
  /** The reprint gesture, when allowed. */
  children?: ReactNode;
}

export function ConfirmationDImpression({ bon, imprimeLe, exemplaires, commande, reimprime, children }: ProprietesConfirmationDImpression) {
  return (
    <div role="status" className="confirmation-d-impression">
      <Note ton="ok" icone="imprimante">
        <strong>{BON_IMPRIME}</strong>
        <span className="n">
          {DETAIL_DE_L_IMPRESSION.replace('{numéro}', bon.numeroComplet)
            .replace('{n}', String(exemplaires))
            .replace('{date}', formaterJourMois(jourDeLInstant(imprimeLe)))
            .replace('{heure}', formaterHeure(imprimeLe))}
        </span>
        {commande && commande.reste > 0 && (
          <Lien vers={M.commande(commande.id)}>
            {RESTE_A_LIVRER.replace('{commande}', numeroDeCommande([commande.numero])[0]!).replace('{litres}', formaterLitres(commande.reste))}
          </Lien>
        )}
        {reimprime}
        {children}
      </Note>
    </div>
  );
}
