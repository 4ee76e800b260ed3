// Every haulier address leads to a screen of the transport route table: a desktop screen, or for the
// phone's own menu a phone screen; none falls to the placeholder of an unknown address.
import { matchRoutes, type RouteObject } from 'react-router';
import { describe, expect, it } from 'vitest';
import { routesDuBureau, routesDuTelephone } from '../socle/routes/tables';
import { TABLE_TRANSPORT } from '../socle/routes/transport';
import { T } from './adresses';

const adresses = Object.entries(T).map(([cle, adresse]) => [cle, typeof adresse === 'function' ? adresse('3f2c9a10') : adresse] as const);

/** The path of the route that answers the address under /transport, '*' for none. */
function cheminDe(routes: RouteObject[], adresse: string): string | undefined {
  const arbre: RouteObject[] = [{ path: '/transport', children: routes }];
  const trouvees = matchRoutes(arbre, adresse);
  const derniere = trouvees?.at(-1)?.route;
  return derniere?.index ? '' : derniere?.path;
}

describe('the haulier addresses', () => {
  it.each(adresses)('%s (%s) has its screen', (cle, adresse) => {
    const routes = cle === 'menu' ? routesDuTelephone(TABLE_TRANSPORT).slice(0, TABLE_TRANSPORT.telephone.length) : routesDuBureau(TABLE_TRANSPORT);
    const chemin = cheminDe(routes, adresse);
    expect(chemin).toBeDefined();
    expect(chemin).not.toBe('*');
  });

  it('puts an id where the screen takes one', () => {
    expect(T.voyage('v1')).toBe('/transport/voyages/v1');
    expect(T.stationModifier('s1')).toBe('/transport/marketeurs-et-stations/stations/s1/modifier');
    expect(cheminDe(routesDuBureau(TABLE_TRANSPORT), T.chauffeurDecompte('c1'))).toBe('chauffeurs/:id/decompte');
  });
});
