// The home's alerts card: the day's alerts as the lists say them, less those the person set aside; the first
// three, each opening what it concerns, and a last row to the whole list beyond three. Nothing while the
// alerts are read or when there is none.
import { type NomIcone, Pastille, Phrase } from '../../design';
import { Carte, Ligne } from '../../design/telephone';
import { type AlerteDeLaListe, motDeLAlerte } from '../../domaine';
import { T } from '../adresses';
import { useAlertesDeLaListe } from '../alertes';

const MONTREES = 3;

function iconeDe({ nature, gravite }: AlerteDeLaListe): NomIcone {
  if (gravite === 'er') return 'attention';
  if (nature === 'bon_de_retour') return 'cloche';
  if (nature === 'vidange' || nature === 'pneus' || nature === 'entretien') return 'alerte';
  if (nature === 'permis') return 'personne';
  return 'horloge';
}

function versDe(alerte: AlerteDeLaListe): string {
  if (alerte.voyageId) return T.voyage(alerte.voyageId);
  if (alerte.chauffeurId) return T.chauffeur(alerte.chauffeurId);
  if (alerte.camionId) return T.camion(alerte.camionId);
  return T.alertes;
}

export function CarteAlertes() {
  const { alertes, pret } = useAlertesDeLaListe();
  if (!pret || alertes.length === 0) return null;
  return (
    <Carte titre="Alertes" nombre={alertes.length} couleur="al">
      {alertes.slice(0, MONTREES).map((a) => (
        <Ligne
          key={a.cle}
          titre={<Phrase de={a.titre} />}
          sous={<Phrase de={a.detail} />}
          pastille={
            <Pastille ton={a.gravite} icone={iconeDe(a)}>
              {motDeLAlerte(a.nature, a.gravite)}
            </Pastille>
          }
          vers={versDe(a)}
        />
      ))}
      {alertes.length > MONTREES && <Ligne titre={`Voir les ${alertes.length} alertes`} vers={T.alertes} />}
    </Carte>
  );
}
