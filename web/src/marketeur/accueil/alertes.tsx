// An alert as the home and the alert list show it: the icon square in its gravity's tone, its title with
// the figure part, its sentence, and the way to where it is settled, which differs between the two.
import type { ReactNode } from 'react';
import { Carre, Icone, Mono, Phrase } from '../../design';
import { Lien } from '../../design/Lien';
import type { NomIcone } from '../../design';
import type { AlerteMarketeur, DossierEnAttenteVu, FormeDeLAlerte, NatureAlerte } from '../../domaine';
import { M } from '../adresses';

const ICONES: Record<NatureAlerte, NomIcone> = {
  ecart_sommier: 'alerte',
  facture_en_retard: 'attention',
  credit_echu: 'attention',
  echeance_proche: 'horloge',
  sommier_bas: 'sommiers',
  bon_a_retourner: 'document',
  impression_a_regler: 'imprimante',
};

export type OuEstLAlerte = 'accueil' | 'liste';

interface Issue {
  vers: string;
  libelle: string;
}

/** Where the alert is settled, from the home or from the list; `dossiers`: the supply files awaiting a sommier, oldest first. */
export function issueDeLAlerte(alerte: AlerteMarketeur, ou: OuEstLAlerte, dossiers: readonly DossierEnAttenteVu[]): Issue {
  const liste = ou === 'liste';
  switch (alerte.nature) {
    case 'ecart_sommier':
      return { vers: M.situationSgp, libelle: 'Contrôler' };
    case 'facture_en_retard':
      return liste ? { vers: M.factureRecue(alerte.cible), libelle: 'Ouvrir la facture' } : { vers: M.factures, libelle: 'Ouvrir' };
    case 'credit_echu':
      return { vers: M.factureClient(alerte.cible), libelle: liste ? 'Ouvrir la facture' : 'Ouvrir' };
    case 'echeance_proche':
      return { vers: M.factures, libelle: 'Ouvrir' };
    case 'sommier_bas': {
      if (!liste) return { vers: M.receptions, libelle: 'Ouvrir' };
      const dossier = [...dossiers].reverse().find((d) => d.produit_id === alerte.cible);
      return { vers: dossier ? M.reception(dossier.id) : M.sommiers, libelle: 'Ouvrir le dossier' };
    }
    case 'bon_a_retourner':
      return { vers: M.bon(alerte.cible), libelle: liste ? 'Ouvrir le bon de livraison' : 'Ouvrir' };
    case 'impression_a_regler':
      return { vers: M.impression, libelle: "Régler l'impression" };
  }
}

interface ProprietesLigne {
  alerte: AlerteMarketeur;
  forme: FormeDeLAlerte;
  ou: OuEstLAlerte;
  issue: Issue;
  /** Before the title (the list's word pill). */
  avant?: ReactNode;
  /** Before the way to settle it (the list's reminder button). */
  gestes?: ReactNode;
}

export function LigneDAlerte({ alerte, forme, ou, issue, avant, gestes }: ProprietesLigne) {
  const icone = ou === 'liste' && alerte.nature === 'bon_a_retourner' ? 'bon-livraison' : ICONES[alerte.nature];
  return (
    <li className="ligne-d-alerte">
      <Carre ton={alerte.gravite} icone={icone} />
      <div className="ligne-d-alerte-texte">
        {avant}
        <strong>
          {forme.titre}
          {forme.titreMono && (
            <>
              {' '}
              <Mono>{forme.titreMono}</Mono>
            </>
          )}
        </strong>
        <div className="sous">
          <Phrase de={forme.detail} />
        </div>
      </div>
      <div className="ligne-d-alerte-gestes">
        {gestes}
        <Lien vers={issue.vers} className="btn sm">
          {issue.libelle}
          {ou === 'accueil' && <Icone nom="chevron-droite" />}
        </Lien>
      </div>
    </li>
  );
}
