// The home's alerts card: the day's alerts less those the person set aside, the first three with their
// pill and the screen where each is dealt with, then a line to all of them.
import { Mono, Pastille, Phrase } from '../../design';
import type { NomIcone } from '../../design';
import { Carte, Ligne } from '../../design/telephone';
import { type AlerteMarketeur, motDeLAlerte, type NatureAlerte } from '../../domaine';
import { sansLesRappelees, useRappels } from '../../socle/journal';
import { M } from '../adresses';
import { useAlertes } from '../lectures/alertes';

const ALERTES_MONTREES = 3;

/** Each nature's icon and the screen where such an alert is dealt with. */
const OU_TRAITER: Record<NatureAlerte, { icone: NomIcone; vers: (cible: string) => string }> = {
  ecart_sommier: { icone: 'alerte', vers: () => M.situationSgp },
  facture_en_retard: { icone: 'attention', vers: (cible) => M.factureRecue(cible) },
  credit_echu: { icone: 'attention', vers: (cible) => M.factureClient(cible) },
  echeance_proche: { icone: 'horloge', vers: () => M.factures },
  sommier_bas: { icone: 'sommiers', vers: () => M.receptions },
  bon_a_retourner: { icone: 'bon-livraison', vers: (cible) => M.bon(cible) },
  impression_a_regler: { icone: 'imprimante', vers: () => M.impression },
};

export function CarteAlertes() {
  const alertes = useAlertes();
  const { rappelees } = useRappels();
  const montrees = sansLesRappelees(alertes, rappelees);
  if (montrees.length === 0) return null;
  return (
    <Carte titre="Alertes" nombre={montrees.length} couleur="al">
      {montrees.slice(0, ALERTES_MONTREES).map((alerte) => (
        <LigneDAlerte key={`${alerte.nature}:${alerte.cible}:${alerte.titre}`} alerte={alerte} />
      ))}
      {montrees.length > ALERTES_MONTREES && <Ligne titre={`Voir les ${montrees.length} alertes`} vers={M.alertes} />}
    </Carte>
  );
}

function LigneDAlerte({ alerte }: { alerte: AlerteMarketeur }) {
  const { icone, vers } = OU_TRAITER[alerte.nature];
  return (
    <Ligne
      titre={
        <>
          {alerte.titre}
          {alerte.titreMono && (
            <>
              {' '}
              <Mono>{alerte.titreMono}</Mono>
            </>
          )}
        </>
      }
      sous={<Phrase de={alerte.detail} />}
      pastille={
        <Pastille ton={alerte.gravite} icone={icone}>
          {motDeLAlerte(alerte.nature, alerte.gravite)}
        </Pastille>
      }
      vers={vers(alerte.cible)}
    />
  );
}
