// The full alert list: what to deal with today, each alert with its tone, icon and word, its reminder in
// seven days, the renewal of a paper for who enters trucks, and what it opens; the thresholds and the notice
// of the alerts set aside. Written by the worker; nothing shows until every alert is computed.
import { useState } from 'react';
import { Carre, Note, Pastille, Phrase, TitreEcran } from '../../design';
import { Lien } from '../../design/Lien';
import type { LigneDesAlertes } from '../../domaine/transport';
import { EcritureRefusee } from '../../donnees/ecritureRefusee';
import { useLecture } from '../../donnees/lectures';
import { Fil } from '../../socle/coques/Fil';
import { useEnregistrement } from '../../socle/formulaires';
import { aujourdhui } from '../../socle/horloge';
import { useRappels } from '../../socle/journal';
import { useSaisie, useSession } from '../../socle/session';
import { T } from '../adresses';
import { useActionsCamions } from '../camions/useActionsCamions';
import { lectureDeLEcranDesAlertes } from './lectures';
import './accueil.css';

const ALERTES = 'Alertes';
const A_TRAITER = 'À traiter';
const PHRASE = "Ce qui demande votre attention aujourd'hui : une couleur, une icône et un mot pour chacune.";

const versCeQuIlOuvre = ({ ecran, id }: NonNullable<LigneDesAlertes['ouvrir']>): string =>
  ecran === 'voyage' ? T.voyage(id) : ecran === 'chauffeur' ? T.chauffeur(id) : T.camion(id);

export function Alertes() {
  const session = useSession().session;
  const ecran = useLecture(
    lectureDeLEcranDesAlertes(session?.abonne.id ?? null, session?.utilisateur.id ?? null, aujourdhui()),
  ).valeur;
  const enTete = (
    <>
      <Fil etapes={[{ libelle: ALERTES }]} />
      <TitreEcran titre={ALERTES} introduction={PHRASE} />
    </>
  );
  if (!ecran) {
    return (
      <div className="alertes-transport">
        {enTete}
        <section className="card" aria-busy="true" aria-label={A_TRAITER} />
      </div>
    );
  }
  return (
    <div className="alertes-transport">
      {enTete}
      <section className="card" aria-label={A_TRAITER}>
        <div className="sh tete-des-alertes">
          <h2>
            {A_TRAITER} <span className="tc">{ecran.aTraiter.length}</span>
          </h2>
          <p>{ecran.seuils}</p>
        </div>
        <ul className="lignes-a-traiter">
          {ecran.vide ? (
            <li className="ligne-a-traiter">
              <Carre ton="ok" icone="coche" />
              <div className="ligne-a-traiter-corps">
                <strong>{ecran.vide.titre}</strong>
                <p>{ecran.vide.phrase}</p>
              </div>
            </li>
          ) : (
            ecran.aTraiter.map((a) => <LigneDAlerte key={a.cle} alerte={a} />)
          )}
        </ul>
      </section>
      <Note>{ecran.avis}</Note>
    </div>
  );
}

function LigneDAlerte({ alerte }: { alerte: LigneDesAlertes }) {
  const { rappeler } = useRappels();
  const { renouvellementEnCours } = useActionsCamions();
  const renouveler = useSaisie('camions') && alerte.papier;
  const { enCours, enregistrer } = useEnregistrement();
  const [refus, poserRefus] = useState<string | null>(null);
  // A refused gesture says why on its line; anything else fails as any write does.
  const faire = (geste: () => Promise<void>) =>
    void enregistrer(async () => {
      poserRefus(null);
      try {
        await geste();
      } catch (echec) {
        if (!(echec instanceof EcritureRefusee)) throw echec;
        poserRefus(echec.raison);
      }
    });
  return (
    <li className="ligne-a-traiter">
      <Carre ton={alerte.ton} icone={alerte.icone} />
      <div className="ligne-a-traiter-corps">
        <Pastille ton={alerte.ton}>{alerte.mot}</Pastille>
        <strong>
          <Phrase de={alerte.titre} />
        </strong>
        <p>
          <Phrase de={alerte.detail} />
        </p>
        {refus && <p role="alert">{refus}</p>}
      </div>
      <div className="ligne-a-traiter-gestes">
        <button type="button" className="btn sm" disabled={enCours} onClick={() => faire(() => rappeler(alerte))}>
          Rappeler dans 7 jours
        </button>
        {renouveler && (
          <button
            type="button"
            className="btn sm"
            disabled={enCours}
            onClick={() => faire(() => renouvellementEnCours(alerte.cible))}
          >
            Renouvellement en cours
          </button>
        )}
        {alerte.ouvrir && (
          <Lien vers={versCeQuIlOuvre(alerte.ouvrir)} className="btn sm">
            {alerte.ouvrir.libelle}
          </Lien>
        )}
      </div>
    </li>
  );
}
