// The card of a station where the haulier's tanks unload: its badges and lead (whose client it is), its trips
// with their stage and invoice, and its record; then the way back to the list and the record gestures. Every
// figure and sentence comes from the domain, computed in the worker.
import { useParams } from 'react-router';
import { Icone, Mono, Phrase } from '../../design';
import { Lien } from '../../design/Lien';
import type { FicheDeLaStationLivree } from '../../domaine/transport';
import { GestesDeLaFiche, Introuvable, RetourALaListe } from '../../socle/listes';
import { useSaisie } from '../../socle/session';
import { T } from '../adresses';
import { INTROUVABLES } from '../introuvables';
import { Etape } from './Etape';
import { FactureDuBon } from './FactureDuBon';
import { TeteDeLaFiche } from './TeteDeLaFiche';
import { useFicheDeLaStation } from './lectures';
import './clients.css';

const A_VOUS = 'À vous';

export function FicheStation() {
  const { id = '' } = useParams();
  const { fiche, pret } = useFicheDeLaStation(id);
  if (!pret) return null;
  if (!fiche) return <Introuvable {...INTROUVABLES.station} />;
  return <Carte fiche={fiche} />;
}

function Carte({ fiche }: { fiche: FicheDeLaStationLivree }) {
  const saisie = useSaisie();
  const { cliente, proprietaire, destination } = fiche.fiche;
  return (
    <div className="fiche-client-transport">
      <TeteDeLaFiche
        nom={fiche.nom}
        pastilles={fiche.pastilles}
        lead={
          (fiche.lead.texte || fiche.lead.marketeur) && (
            <>
              {fiche.lead.texte}
              {fiche.lead.marketeur && <Lien vers={T.clientFiche(fiche.lead.marketeur.id)}>{fiche.lead.marketeur.nom}</Lien>}
            </>
          )
        }
        gestes={
          saisie && (
            <Lien vers={T.stationModifier(fiche.id)} className="btn">
              <Icone nom="crayon" />
              Modifier la fiche
            </Lien>
          )
        }
      />
      <section className="card" aria-labelledby="station-voyages">
        <div className="sh">
          <div>
            <h2 id="station-voyages">Vos voyages à cette station</h2>
            <p>{fiche.voyages.titre}</p>
          </div>
        </div>
        {fiche.voyages.lignes.length > 0 && (
          <div className="table-de-liste">
            <table aria-labelledby="station-voyages">
              <thead>
                <tr>
                  <th>Bon de livraison</th>
                  <th className="r">Litres</th>
                  <th>Étape</th>
                  <th>Facture</th>
                </tr>
              </thead>
              <tbody>
                {fiche.voyages.lignes.map((v) => (
                  <tr key={v.id}>
                    <td>
                      <Lien vers={T.voyage(v.id)}>
                        <Mono>{v.numero}</Mono>
                      </Lien>
                      <div className="sous">{v.date}</div>
                    </td>
                    <td className="r">{v.litres}</td>
                    <td>
                      <Etape etape={v.etape} />
                    </td>
                    <td>
                      <FactureDuBon facture={v.facture} />
                    </td>
                  </tr>
                ))}
              </tbody>
            </table>
          </div>
        )}
      </section>
      <section className="card" aria-labelledby="station-fiche">
        <div className="sh">
          <h2 id="station-fiche">La fiche</h2>
        </div>
        <div className="ligne-de-fiche">
          <div>Cliente de</div>
          <strong className="valeur">
            {cliente.aVous ? A_VOUS : cliente.marketeur && <Lien vers={T.clientFiche(cliente.marketeur.id)}>{cliente.marketeur.nom}</Lien>}
          </strong>
        </div>
        <div className="ligne-de-fiche">
          <div>
            Propriétaire ou gérant
            {proprietaire.detail.length > 0 && (
              <div className="sous">
                <Phrase de={proprietaire.detail} />
              </div>
            )}
          </div>
          <strong className="valeur">{proprietaire.titre}</strong>
        </div>
        <div className="ligne-de-fiche">
          <div>
            Destination du tarif
            <div className="sous">et son tarif du litre</div>
          </div>
          <strong className="valeur">{destination}</strong>
        </div>
      </section>
      <div className="barre-saisie">
        <RetourALaListe chemin={T.clients} nom="marketeurs et stations" />
        <GestesDeLaFiche table="stations_livrees" id={fiche.id} nom={fiche.nom} actif={fiche.actif} apresSuppression={T.clients} />
      </div>
    </div>
  );
}
