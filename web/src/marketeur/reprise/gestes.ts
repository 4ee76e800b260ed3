// The take-over's writes through the one write path: an import, in lots of 25 lines in file order, the
// records it creates first; and the undoing of a note import, one lot.
import { useMemo } from 'react';
import {
  type ContexteDeLImport,
  ecrituresDAnnulationDeLaReprise,
  ecrituresDeLaReprise,
  fichesACreerDeLaReprise,
  type LignePrete,
  type LigneRefusee,
  type SorteDeReprise,
} from '../../domaine';
import { EcritureRefusee } from '../../donnees/ecritureRefusee';
import { useBase } from '../../donnees/lectures';
import { useEcrireLeLot } from '../../socle/ecrireLeLot';
import { contexteEcriture } from '../../socle/session';

export const LIGNES_PAR_LOT = 25;

export interface ResultatDeLImport {
  ecrites: number;
  /** Refused by the rules at writing, with the refusal's message. */
  refusees: LigneRefusee[];
  /** What stopped the import, the lines above having been written; null when it went through. */
  erreur: unknown;
}

export interface ActionsReprise {
  /** Throws only when nothing was written (the created records' lot refused or failed). */
  importer(sorte: SorteDeReprise, pretes: readonly LignePrete[]): Promise<ResultatDeLImport>;
  annulerLaReprise(repriseId: string): Promise<void>;
}

const BONS_DE_LA_REPRISE = 'SELECT id FROM bons_livraison WHERE reprise_id = ?';

export function useActionsReprise(): ActionsReprise {
  const base = useBase();
  const ecrireLeLot = useEcrireLeLot();
  return useMemo(() => {
    const ecrireLesLignes = (sorte: SorteDeReprise, lignes: readonly LignePrete[], contexte: ContexteDeLImport) =>
      ecrireLeLot(() => ecrituresDeLaReprise(sorte, lignes, contexte));

    return {
      async importer(sorte, pretes) {
        const { abonneId, maintenant } = contexteEcriture();
        let contexte: ContexteDeLImport = { abonneId, maintenant };
        if (sorte === 'bons') {
          const { ecritures, fichesCreees } = fichesACreerDeLaReprise(pretes, contexte);
          await ecrireLeLot(() => ecritures);
          contexte = { ...contexte, repriseId: crypto.randomUUID(), fichesCreees };
        }
        const resultat: ResultatDeLImport = { ecrites: 0, refusees: [], erreur: null };
        try {
          for (let debut = 0; debut < pretes.length; debut += LIGNES_PAR_LOT) {
            const lot = pretes.slice(debut, debut + LIGNES_PAR_LOT);
            try {
              await ecrireLesLignes(sorte, lot, contexte);
              resultat.ecrites += lot.length;
            } catch (erreur) {
              if (!(erreur instanceof EcritureRefusee)) throw erreur;
              for (const ligne of lot) {
                try {
                  await ecrireLesLignes(sorte, [ligne], contexte);
                  resultat.ecrites += 1;
                } catch (refus) {
                  if (!(refus instanceof EcritureRefusee)) throw refus;
                  resultat.refusees.push({ ligne: ligne.ligne, reference: ligne.reference, raison: refus.message });
                }
              }
            }
          }
          if (resultat.ecrites > 0) {
            await ecrireLeLot((c) => [
              { table: 'reglages_marketeur', operation: 'PATCH', id: c.abonneId, donnees: { reprise_faite_le: maintenant } },
            ]);
          }
        } catch (erreur) {
          if (resultat.ecrites === 0) throw erreur;
          resultat.erreur = erreur;
        }
        return resultat;
      },
      async annulerLaReprise(repriseId) {
        const bons = await base.lire<{ id: string }>(BONS_DE_LA_REPRISE, [repriseId]);
        await ecrireLeLot(() => ecrituresDAnnulationDeLaReprise(bons.map((b) => b.id)));
      },
    } satisfies ActionsReprise;
  }, [base, ecrireLeLot]);
}
