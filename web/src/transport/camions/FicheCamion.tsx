// A truck's card: its badges and tank, its papers with their state, its meter, its maintenances, its tank
// with an extract of the gauge table and its trips; "Modifier la fiche", "Noter le kilométrage" and
// "Nouveau papier" for who may enter, "Renouveler" on a paper expired or due; then the way back to the
// list and the record gestures. Every figure and sentence comes from the domain, computed in the worker.
import { useState } from 'react';
import { useParams } from 'react-router';
import { Icone, Mono, Pastille } from '../../design';
import { Lien } from '../../design/Lien';
import type { FicheDuCamion } from '../../domaine/transport';
import { Fil } from '../../socle/coques';
import { GestesDeLaFiche, Introuvable, RetourALaListe } from '../../socle/listes';
import { useSaisie } from '../../socle/session';
import { T } from '../adresses';
import { INTROUVABLES } from '../introuvables';
import { FenetreKilometrage } from './FenetreKilometrage';
import { FenetrePapier } from './FenetrePapier';
import { FenetreRenouveler } from './FenetreRenouveler';
import { useFicheDuCamion } from './lectures';
import './camions.css';

const CAMIONS_ET_CITERNES = 'Camions et citernes';
const CAMION = 'Camion ';
const CHAUFFEUR_HABITUEL = ' · chauffeur habituel : ';
const RENTABILITE = 'Rentabilité par voyage';
const PREVU = 'prévu';

type Ouverte = { fenetre: 'kilometrage' } | { fenetre: 'papier' } | { fenetre: 'renouveler'; rang: number } | null;

export function FicheCamion() {
  const { id = '' } = useParams();
  const { fiche, pret } = useFicheDuCamion(id);
  if (!pret) return null;
  if (!fiche) return <Introuvable {...INTROUVABLES.camion} />;
  return <Carte fiche={fiche} />;
}

function Carte({ fiche }: { fiche: FicheDuCamion }) {
  const saisie = useSaisie();
  const [ouverte, poserOuverte] = useState<Ouverte>(null);
  const fermer = () => poserOuverte(null);
  const renouvele = ouverte?.fenetre === 'renouveler' ? fiche.papiers.lignes[ouverte.rang] : undefined;
  return (
    <div className="fiche-camion">
      <Fil etapes={[{ libelle: CAMIONS_ET_CITERNES, vers: T.camions }, { libelle: fiche.immatriculation }]} />
      <header className="tete-de-fiche">
        <div className="titre-ecran">
          <div className="titre-de-la-saisie">
            <h1>
              {CAMION}
              {fiche.immatriculation}
            </h1>
            {fiche.pastilles.map((p) => (
              <Pastille key={p.texte} ton={p.ton}>
                {p.texte}
              </Pastille>
            ))}
          </div>
          <p>
            {fiche.lead}
            {fiche.chauffeur && (
              <>
                {CHAUFFEUR_HABITUEL}
                <Lien vers={T.chauffeur(fiche.chauffeur.id)}>{fiche.chauffeur.nom}</Lien>
              </>
            )}
          </p>
        </div>
        {saisie && (
          <div className="gestes-de-la-tete">
            <Lien vers={T.camionModifier(fiche.id)} className="btn">
              <Icone nom="crayon" />
              Modifier la fiche
            </Lien>
            <button type="button" className="btn" onClick={() => poserOuverte({ fenetre: 'kilometrage' })}>
              Noter le kilométrage
            </button>
            <button type="button" className="btn" onClick={() => poserOuverte({ fenetre: 'papier' })}>
              <Icone nom="plus" />
              Nouveau papier
            </button>
          </div>
        )}
      </header>
      <Papiers fiche={fiche} saisie={saisie} renouveler={(rang) => poserOuverte({ fenetre: 'renouveler', rang })} />
      {fiche.compteur && (
        <section className="card" aria-labelledby="camion-kilometrage">
          <div className="sh">
            <h2 id="camion-kilometrage">Kilométrage</h2>
          </div>
          <p>
            <strong>{fiche.compteur.valeur}</strong>
            {fiche.compteur.releve && <span className="sous"> {fiche.compteur.releve}</span>}
          </p>
        </section>
      )}
      {fiche.entretiens.length > 0 && (
        <section className="card" aria-labelledby="camion-entretiens">
          <div className="sh">
            <h2 id="camion-entretiens">Entretiens</h2>
          </div>
          {fiche.entretiens.map((e) => (
            <div key={e.libelle} className="row">
              <span>
                <strong>{e.libelle}</strong>
                <div className="sous">{e.texte}</div>
              </span>
              <Pastille ton={e.pastille.ton}>{e.pastille.texte}</Pastille>
            </div>
          ))}
        </section>
      )}
      <Citerne citerne={fiche.citerne} />
      <Voyages voyages={fiche.voyages} />
      <div className="barre-saisie">
        <RetourALaListe chemin={T.camions} nom="camions et citernes" />
        <GestesDeLaFiche table="camions" id={fiche.id} nom={fiche.immatriculation} actif={fiche.actif} apresSuppression={T.camions} />
      </div>
      {ouverte?.fenetre === 'kilometrage' && <FenetreKilometrage camion={fiche} fermer={fermer} />}
      {ouverte?.fenetre === 'papier' && <FenetrePapier camion={fiche} fermer={fermer} />}
      {renouvele && <FenetreRenouveler papier={renouvele.papier} immatriculation={fiche.immatriculation} fermer={fermer} />}
    </div>
  );
}

function Papiers({ fiche, saisie, renouveler }: { fiche: FicheDuCamion; saisie: boolean; renouveler(rang: number): void }) {
  return (
    <section className="card" aria-labelledby="camion-papiers">
      <div className="sh">
        <h2 id="camion-papiers">Les papiers du camion</h2>
      </div>
      {fiche.papiers.lignes.length > 0 && (
        <div className="table-de-liste">
          <table aria-labelledby="camion-papiers">
            <thead>
              <tr>
                <th>Papier</th>
                <th>Valable jusqu'au</th>
                <th>État</th>
                <th>
                  <span className="lu-seulement">Renouveler</span>
                </th>
              </tr>
            </thead>
            <tbody>
              {fiche.papiers.lignes.map((ligne, rang) => (
                <tr key={ligne.papier.id}>
                  <td>
                    {ligne.gras ? <strong>{ligne.libelle}</strong> : ligne.libelle}
                    {ligne.delivre && <div className="sous">{ligne.delivre}</div>}
                    {ligne.ancien && <div className="sous">{ligne.ancien}</div>}
                  </td>
                  <td>{ligne.valable}</td>
                  <td>
                    <Pastille ton={ligne.etat.ton}>{ligne.etat.texte}</Pastille>
                  </td>
                  <td className="r">
                    {saisie && ligne.renouveler && (
                      <button type="button" className="btn sm" onClick={() => renouveler(rang)}>
                        Renouveler
                      </button>
                    )}
                  </td>
                </tr>
              ))}
            </tbody>
          </table>
        </div>
      )}
      <p className="note-de-liste">{fiche.papiers.note}</p>
    </section>
  );
}

function Citerne({ citerne }: { citerne: FicheDuCamion['citerne'] }) {
  if (!citerne) return null;
  return (
    <section className="card" aria-labelledby="camion-citerne">
      <div className="sh">
        <h2 id="camion-citerne">La citerne</h2>
      </div>
      <ul className="compartiments">
        {citerne.compartiments.map((c) => (
          <li key={c.nom}>
            <strong>{c.nom}</strong>
            <span>{c.capacite}</span>
          </li>
        ))}
      </ul>
      {citerne.extrait && (
        <div className="table-de-liste">
          <table className="extrait-du-baremage" aria-label="Extrait du tableau de barémage">
            <thead>
              <tr>
                <th className="r">Hauteur</th>
                <th className="r">Litres</th>
                <th className="r">Hauteur</th>
                <th className="r">Litres</th>
              </tr>
            </thead>
            <tbody>
              {citerne.extrait.map(([gauche, droite], rang) => (
                <tr key={rang}>
                  <td className="r">{gauche.hauteur}</td>
                  <td className="r">{gauche.litres}</td>
                  <td className="r">{droite?.hauteur}</td>
                  <td className="r">{droite?.litres}</td>
                </tr>
              ))}
            </tbody>
          </table>
        </div>
      )}
      {citerne.note && <p className="note-de-liste">{citerne.note}</p>}
    </section>
  );
}

function Voyages({ voyages }: { voyages: FicheDuCamion['voyages'] }) {
  if (!voyages) return null;
  return (
    <section className="card" aria-labelledby="camion-voyages">
      <div className="sh">
        <div>
          <h2 id="camion-voyages">Les voyages du camion</h2>
          <p>
            {voyages.titre}
            {voyages.phrase}
          </p>
        </div>
        <Lien vers={T.rentabilite} className="btn sm">
          {RENTABILITE}
        </Lien>
      </div>
      <div className="table-de-liste">
        <table aria-labelledby="camion-voyages">
          <thead>
            <tr>
              <th>Bon de livraison</th>
              <th>Station</th>
              <th>Chauffeur</th>
              <th className="r">Litres</th>
              <th>Étape</th>
              <th className="r">Ce qui reste (GNF)</th>
            </tr>
          </thead>
          <tbody>
            {voyages.lignes.map((v) => (
              <tr key={v.id}>
                <td>
                  <Lien vers={T.voyage(v.id)}>
                    <Mono>{v.numero}</Mono>
                  </Lien>
                  <div className="sous">{v.date}</div>
                </td>
                <td>
                  {v.station}
                  {v.lieu && <div className="sous">{v.lieu}</div>}
                </td>
                <td>{v.chauffeur && <Lien vers={T.chauffeur(v.chauffeur.id)}>{v.chauffeur.nom}</Lien>}</td>
                <td className="r">{v.litres}</td>
                <td>
                  <Pastille ton={v.etape.ton}>{v.etape.texte}</Pastille>
                </td>
                <td className="r">
                  <strong>{v.reste}</strong>
                  {v.prevu && <div className="sous">{PREVU}</div>}
                </td>
              </tr>
            ))}
          </tbody>
        </table>
      </div>
    </section>
  );
}
