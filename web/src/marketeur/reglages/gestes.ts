// The settings' writes: one change of the company's settings row, written like any entry (also
// offline) and judged by the settings rule; and the test page sent to the workstation's printer.
import { useMemo } from 'react';
import { type Decalages, essaiVersEscP, type Gabarit, type LigneReglagesMarketeur } from '../../domaine';
import { useBase } from '../../donnees/lectures';
import { envoyerALImprimante } from '../../socle/imprimante';
import { contexteEcriture } from '../../socle/session';

export type ChangementReglages = Partial<
  Pick<
    LigneReglagesMarketeur,
    | 'entete_nom'
    | 'prefixe_bons'
    | 'bureau'
    | 'depot_defaut_id'
    | 'telephone'
    | 'rccm'
    | 'nif'
    | 'banque'
    | 'compte_bancaire'
    | 'seuil_bas_essence_litres'
    | 'seuil_bas_gasoil_litres'
    | 'seuil_ecart_sgp_litres'
    | 'rappel_echeance_jours'
    | 'retour_en_retard_jours'
    | 'imprimante_modele'
    | 'gabarit'
    | 'gabarit_regle_le'
    | 'decalage_horizontal'
    | 'decalage_vertical'
    | 'exemplaires_liasse'
    | 'liasse_avec_libelles'
  >
>;

export interface ActionsReglages {
  /** One lot: a PATCH of the settings row, whose id is the company's; a refusal throws EcritureRefusee. */
  enregistrer(changement: ChangementReglages): Promise<void>;
  /** The test page with these offsets, saved or not; a printer failure is thrown. */
  imprimerEssai(gabarit: Gabarit, decalages: Decalages): Promise<void>;
}

export function useActionsReglages(): ActionsReglages {
  const base = useBase();
  return useMemo(
    () => ({
      async enregistrer(changement) {
        const contexte = contexteEcriture();
        await base.ecrire([{ table: 'reglages_marketeur', operation: 'PATCH', id: contexte.abonneId, donnees: changement }], contexte);
      },
      imprimerEssai: (gabarit, decalages) => envoyerALImprimante(essaiVersEscP(gabarit, decalages)),
    }),
    [base],
  );
}
