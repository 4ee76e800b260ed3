// The pill of a supply file's state: waiting states with a clock, the sommiers received with a tick, a
// product running low with the alert sign, a closed file plain.
import { Pastille, type NomIcone, type Ton } from '../../design';
import { type EtatDossier, LIBELLE_ETAT_DOSSIER } from '../../domaine';

const TONS: Record<EtatDossier, { ton: Ton; icone?: NomIcone }> = {
  validation_attendue: { ton: 'pe', icone: 'horloge' },
  proforma_attendue: { ton: 'pe', icone: 'horloge' },
  garantie_a_deposer: { ton: 'pe', icone: 'horloge' },
  garantie_a_remettre: { ton: 'pe', icone: 'horloge' },
  bateau_attendu: { ton: 'pe', icone: 'horloge' },
  sommiers_recus: { ton: 'ok', icone: 'coche' },
  bientot_epuise: { ton: 'al', icone: 'alerte' },
  clos: { ton: 'at' },
};

export function PastilleEtat({ etat, libelle }: { etat: EtatDossier; libelle?: string }) {
  const { ton, icone } = TONS[etat];
  return (
    <Pastille ton={ton} icone={icone}>
      {libelle ?? LIBELLE_ETAT_DOSSIER[etat]}
    </Pastille>
  );
}
