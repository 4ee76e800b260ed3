// The header the settings screens share: the breadcrumb, the title with the company's name, and the
// tabs of the settings, the current one marked.
import { Link } from 'react-router';
import { TitreEcran } from '../../design';
import { type EtapeDuFilDAriane, Fil } from '../../socle/coques';
import { useUtilisateurs } from '../../socle/journal';
import { useDroits, useSessionOuverte } from '../../socle/session';
import { M } from '../adresses';
import { useMiseEnServicePassee } from '../lectures';
import './reglages.css';

export const REGLAGES = "Réglages";
const INTRODUCTION = "L'entête de {société}, l'impression des bons de livraison, les seuils des alertes et les utilisateurs.";
const RUBRIQUES = "Rubriques des réglages";
const NOMBRE_DE_SEUILS = 5;

export type OngletReglages = 'entete' | 'impression';

export function EnteteReglages({ courant, fil }: { courant: OngletReglages; fil: readonly EtapeDuFilDAriane[] }) {
  const { abonne } = useSessionOuverte();
  const { lignes: utilisateurs } = useUtilisateurs();
  const enService = useMiseEnServicePassee();
  const reprise = useDroits().niveau('reprise') !== 'aucun';
  const onglets = [
    { libelle: "Entête du marketeur", vers: M.reglages, cle: 'entete' },
    { libelle: "Impression des bons de livraison", vers: M.impression, cle: 'impression' },
    { libelle: "Seuils d'alerte", vers: `${M.reglages}#seuils`, nombre: NOMBRE_DE_SEUILS },
    { libelle: "Verrou", vers: `${M.reglages}#verrou` },
    { libelle: "Utilisateurs", vers: `${M.reglages}#utilisateurs`, nombre: utilisateurs.length },
    ...(enService && reprise ? [{ libelle: "Reprise des données", vers: M.reprise }] : []),
  ];
  return (
    <div className="entete-reglages">
      <Fil etapes={fil} />
      <TitreEcran titre={REGLAGES} introduction={INTRODUCTION.replace('{société}', abonne.nom)} />
      <nav className="tabs" aria-label={RUBRIQUES}>
        {onglets.map((onglet) => (
          <Link
            key={onglet.libelle}
            className="tab"
            to={onglet.vers}
            aria-current={'cle' in onglet && onglet.cle === courant ? 'page' : undefined}
          >
            {onglet.libelle}
            {'nombre' in onglet && <span className="tc">{onglet.nombre}</span>}
          </Link>
        ))}
      </nav>
    </div>
  );
}
