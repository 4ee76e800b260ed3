// The results of the header search over the haulier's records, on the whole period: five groups of five
// rows, each opening its record (the rows remembered under this screen's path), the trips' group leading to
// the trip list with the same query. Computed in the worker for each query; nothing shows until it is.
import { Mono } from '../../design';
import { Lien } from '../../design/Lien';
import type { RechercheTransport } from '../../domaine/transport';
import { useLectureSuivie } from '../../donnees/lectures';
import { EnTeteArgent } from '../../marketeur/pieces/EnTeteArgent';
import { aujourdhui } from '../../socle/horloge';
import { EcranVide, RechercheDeListe, useListe, useRechercheDansLAdresse } from '../../socle/listes';
import { useSession } from '../../socle/session';
import { T } from '../adresses';
import { lectureDeLaRecherche } from './lectures';
import { versLaFiche } from './vers';
import './accueil.css';

const RECHERCHE = 'Recherche';
const NOM = 'Chercher un voyage, un camion, un chauffeur, une station, un marketeur ou une facture';

/** The trip list on the whole period with the same query, every character of it kept. */
const versLesVoyages = (q: string) => `${T.voyages}?${new URLSearchParams({ q, periode: 'tout' }).toString()}`;

export function PageRecherche() {
  const [texte] = useRechercheDansLAdresse();
  const abonne = useSession().session?.abonne.id ?? null;
  const { valeur: recherche, pret } = useLectureSuivie(lectureDeLaRecherche(abonne, aujourdhui(), texte));
  return (
    <div className="recherche-transport">
      <EnTeteArgent fil={RECHERCHE} titre={recherche?.titre ?? RECHERCHE} phrase={recherche?.phrase} />
      <RechercheDeListe nom={NOM} />
      {!recherche ? (
        <section className="card" aria-busy="true" aria-label={RECHERCHE} />
      ) : recherche.vide ? (
        <EcranVide phrase={recherche.vide}>
          <Lien vers={T.voyages} className="btn">
            Voir les voyages
          </Lien>
        </EcranVide>
      ) : (
        recherche.groupes.map((g) => <Groupe key={g.cle} groupe={g} q={recherche.q} occupe={!pret} />)
      )}
    </div>
  );
}

function Groupe({ groupe, q, occupe }: { groupe: RechercheTransport['groupes'][number]; q: string; occupe: boolean }) {
  const { proprietesDeLigne, proprietesDeLien } = useListe(T.recherche);
  return (
    <section className="card" aria-label={groupe.titre} aria-busy={occupe}>
      <div className="sh">
        <div>
          <h2>{groupe.titre}</h2>
          <p>{groupe.compte}</p>
        </div>
        {groupe.lien && <Lien vers={versLesVoyages(q)}>{groupe.lien}</Lien>}
      </div>
      <ul className="lignes-a-traiter">
        {groupe.resultats.map((r) => {
          const vers = versLaFiche(r.vers);
          return (
            <li key={r.id} {...proprietesDeLigne(r.id, vers, 'resultat-de-recherche')}>
              <Lien {...proprietesDeLien(r.id, vers)}>{r.mono ? <Mono>{r.titre}</Mono> : r.titre}</Lien>
              <span>{r.detail}</span>
            </li>
          );
        })}
      </ul>
    </section>
  );
}
