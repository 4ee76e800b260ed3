// The haulier's home: its four tiles, the carried notes to act on today, each once with what it awaits, and
// the papers and maintenance of the fleet less the alerts the person set aside. Everything comes written from
// the worker; nothing shows until the home and the alerts are both computed, so no count jumps.
import { Carre, Icone, Phrase, TitreEcran } from '../../design';
import { Lien } from '../../design/Lien';
import type { AccueilTransport, PapiersEtEntretiens } from '../../domaine/transport';
import { useLecture } from '../../donnees/lectures';
import { aujourdhui } from '../../socle/horloge';
import { useSession } from '../../socle/session';
import { T } from '../adresses';
import { lectureDeLAccueil, lectureDesPapiersEtEntretiens } from './lectures';
import { versDeLAccueil } from './vers';
import './accueil.css';

const A_FAIRE = "À faire aujourd'hui";
const PAPIERS = 'Papiers et entretiens';
const RIEN_A_FAIRE = "Rien à faire aujourd'hui.";
/** Each tile's coloured dot, in the tiles' order. */
const POINTS = ['accent', 'al', 'neutre', 'ok'] as const;

export function Accueil() {
  const jour = aujourdhui();
  const session = useSession().session;
  const abonne = session?.abonne.id ?? null;
  const accueil = useLecture(lectureDeLAccueil(abonne, jour)).valeur;
  const papiers = useLecture(lectureDesPapiersEtEntretiens(abonne, session?.utilisateur.id ?? null, jour)).valeur;
  if (!accueil || !papiers) {
    return (
      <div className="accueil-transport">
        <TitreEcran titre="Accueil" />
        <section className="card" aria-busy="true" aria-label={A_FAIRE} />
      </div>
    );
  }
  return (
    <div className="accueil-transport">
      <TitreEcran titre="Accueil" introduction={accueil.introduction} />
      <Tuiles tuiles={accueil.tuiles} />
      <div className="accueil-cartes">
        <AFaire lignes={accueil.aFaire} />
        <Papiers papiers={papiers} />
      </div>
    </div>
  );
}

function Tuiles({ tuiles }: { tuiles: AccueilTransport['tuiles'] }) {
  return (
    <div className="card bande chiffres-de-liste">
      {tuiles.map((t, rang) => (
        <Lien key={t.libelle} vers={versDeLAccueil(t.vers)} className="kpi chiffre-lien">
          <div className="lbl">
            <span className={`marque-du-chiffre ${POINTS[rang] ?? 'neutre'}`} aria-hidden="true" />
            {t.libelle}
          </div>
          <div className="val">{t.valeur}</div>
          <div className={t.alerte ? 'sub alerte' : 'sub'}>
            {t.alerte && <Icone nom="alerte" />}
            {t.phrase}
          </div>
        </Lien>
      ))}
    </div>
  );
}

function TeteDeCarte({ titre, compte, accent = false, lien, vers }: { titre: string; compte: number; accent?: boolean; lien: string; vers: string }) {
  return (
    <div className="sh">
      <h2>
        {titre} <span className={accent ? 'tc accent' : 'tc'}>{compte}</span>
      </h2>
      <Lien vers={vers}>{lien}</Lien>
    </div>
  );
}

function AFaire({ lignes }: { lignes: AccueilTransport['aFaire'] }) {
  return (
    <section className="card" aria-label={A_FAIRE}>
      <TeteDeCarte titre={A_FAIRE} compte={lignes.length} accent lien="Tous les voyages" vers={T.voyages} />
      {lignes.length === 0 ? (
        <p className="ligne-vide">{RIEN_A_FAIRE}</p>
      ) : (
        <ul className="lignes-a-traiter">
          {lignes.map((l) => (
            <li key={l.id} className="ligne-a-traiter">
              <Carre ton={l.ton} icone={l.icone} />
              <div className="ligne-a-traiter-corps">
                <strong>
                  <Phrase de={l.titre} />
                </strong>
                <p>{l.detail}</p>
              </div>
              <div className="ligne-a-traiter-gestes">
                {l.gestes.map((g) => (
                  <Lien key={g.libelle} vers={versDeLAccueil(g.vers)} className="btn sm">
                    {g.libelle}
                  </Lien>
                ))}
              </div>
            </li>
          ))}
        </ul>
      )}
    </section>
  );
}

function Papiers({ papiers }: { papiers: PapiersEtEntretiens }) {
  return (
    <section className="card" aria-label={PAPIERS}>
      <TeteDeCarte titre={PAPIERS} compte={papiers.lignes.length} lien="Tous les camions" vers={T.camions} />
      {papiers.vide ? (
        <p className="ligne-vide">{papiers.vide}</p>
      ) : (
        <ul className="lignes-a-traiter">
          {papiers.lignes.map((l) => (
            <li key={l.cle} className="ligne-a-traiter">
              <Carre ton={l.ton} icone={l.icone} />
              <div className="ligne-a-traiter-corps">
                <strong>
                  <Phrase de={l.titre} />
                </strong>
                <p>
                  <Phrase de={l.detail} />
                </p>
              </div>
              <div className="ligne-a-traiter-gestes">
                <Lien vers={l.voir.ecran === 'chauffeur' ? T.chauffeur(l.voir.id) : T.camion(l.voir.id)} className="btn sm">
                  Voir
                </Lien>
              </div>
            </li>
          ))}
        </ul>
      )}
    </section>
  );
}
